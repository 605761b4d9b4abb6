// The friends screen: without Facebook it says so and still goes home and closes; with Facebook it
// signs in, lists the friends who play with their names and pictures, and opens the invitation.
#include <string>
#include <vector>

#include "PictureServer.h"
#include "SocialScreenTest.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/invite/FacebookInviteWindow.h"

namespace orvo::test {
namespace {

// Takes the friends screen through its three states: no Facebook, signed out and signed in. A test
// installs the scripted Facebook, if it wants one, before openFriends, because the state found on
// opening decides which buttons show and whether the friends are requested at once. It then
// presses buttons, feeds in the login and friends answers, and reads names and pictures back from
// the grid cells.
class FriendListWindowTest : public SocialScreenTest {
protected:
    // As the HUD opens it: 80 narrower and lower than the screen.
    std::shared_ptr<FriendListWindow> openFriends() { return open(std::make_shared<FriendListWindow>(1200, 640)); }
    static std::vector<std::string> listedNames(const FriendListWindow& window) {
        std::vector<std::string> names;
        for (const auto& cell : window.gridContainer()->symbols())
            names.push_back(dynamic_cast<FacebookFriendSymbol&>(*cell).friendName());
        return names;
    }
    // The cast to a reference throws if the cell is of another type, and at() throws past the last
    // cell, so a wrong list fails the test instead of being read as something else.
    static FacebookFriendSymbol& cell(const FriendListWindow& window, std::size_t index) {
        return dynamic_cast<FacebookFriendSymbol&>(*window.gridContainer()->symbols().at(index));
    }
};

TEST_F(FriendListWindowTest, WithoutFacebookTheScreenSaysSoAndStillGoesHomeAndCloses) {
    auto window = openFriends();
    ASSERT_NE(window->noFacebookTF(), nullptr);
    EXPECT_TRUE(window->noFacebookTF()->visible());
    EXPECT_EQ(window->noFacebookTF()->text(), "이 기기에서는 페이스북을 사용할 수 없습니다.");
    EXPECT_FALSE(window->loginBtn()->visible());
    EXPECT_FALSE(window->inviteBtn()->visible());
    EXPECT_EQ(window->gridContainer()->symbols().size(), 0u);

    tapOn(*window->homeBtn());
    advance(0.5);
    // Home both notifies the frame and closes the window; the close button below leaves this count
    // at 1.
    EXPECT_EQ(frame.homes, 1) << "home rebuilds the farm, also the one on screen";
    EXPECT_EQ(openWindowOf<FriendListWindow>(), nullptr);

    window = openFriends();
    tapOn(*window->closeBtn());
    advance(0.5);
    EXPECT_EQ(openWindowOf<FriendListWindow>(), nullptr);
    EXPECT_EQ(frame.homes, 1);

    openFriends();
    // The window is 80 short of the screen each way, so this point lies on the backdrop beside it.
    tap({10, 10});
    advance(0.5);
    EXPECT_EQ(openWindowOf<FriendListWindow>(), nullptr) << "the backdrop closes it";
}

TEST_F(FriendListWindowTest, ASignInListsTheFriendsWhoPlayAndAFailedOneChangesNothing) {
    // The server picks its port at run time, so picture addresses have to come from url().
    PictureServer pictures;
    ScriptedFacebook& fb = installFacebook(false);
    const auto window = openFriends();
    ASSERT_TRUE(window->loginBtn()->visible());
    EXPECT_FALSE(window->inviteBtn()->visible());
    EXPECT_EQ(window->noFacebookTF(), nullptr);

    tapOn(*window->loginBtn());
    // Failing first and then succeeding in the same window shows that the button works again after
    // a failure, and that friends are requested only once the sign-in succeeds.
    fb.answerLogin(false);
    EXPECT_TRUE(window->loginBtn()->visible()) << "a failed sign-in leaves the button";
    EXPECT_EQ(fb.appFriendRequests, 0);

    tapOn(*window->loginBtn());
    fb.answerLogin(true);
    EXPECT_FALSE(window->loginBtn()->visible());
    EXPECT_TRUE(window->inviteBtn()->visible());
    ASSERT_EQ(fb.appFriendRequests, 1);
    // Ann and Cy share one picture address and the last four friends have none, so the cells cover
    // a repeated address and a missing one.
    fb.answerAppFriends({{"data",
                          {friendEntry("11", "Ann", pictures.url("/red.png")), friendEntry("12", "Bo", pictures.url("/blue.png")),
                           friendEntry("13", "Cy", pictures.url("/red.png")), friendEntry("14", "Di"),
                           friendEntry("15", "Ed"), friendEntry("16", "Flo"), friendEntry("17", "Gus")}}});
    // Checked before the downloads settle: the names are listed without waiting for pictures.
    EXPECT_EQ(listedNames(*window), (std::vector<std::string>{"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"}));
    // Pictures come over HTTP from another thread, so the checks on them have to follow this call.
    settleDownloads();
    // Each cell shows its own friend's picture, whichever arrived first; a friend without one has none.
    EXPECT_EQ(cell(*window, 0).pictureImg()->texture()->width(), 120);
    // Index 3 is Di, the first friend without an address; her cell holds a null picture, not a
    // substitute.
    for (const auto& [index, hasPicture] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {3, false}})
        EXPECT_EQ(cell(*window, index).pictureImg() != nullptr, hasPicture) << index;
    EXPECT_EQ(window->pictures().pendingCount(), 0u);
    // Seven cells are wider than the strip: it scrolls over all of them.
    EXPECT_LT(window->scroller()->contentMinX(), 0);
}

TEST_F(FriendListWindowTest, ASignedInPlayerSeesTheInvitationWhichOpensOverTheScreen) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = openFriends();
    EXPECT_TRUE(window->inviteBtn()->visible());
    EXPECT_FALSE(window->loginBtn()->visible());
    // An existing sign-in sends the request on opening, with no button pressed.
    EXPECT_EQ(fb.appFriendRequests, 1);
    fb.answerAppFriends({{"no data", true}});
    EXPECT_EQ(window->gridContainer()->symbols().size(), 0u) << "an answer without data lists nothing";

    tapOn(*window->inviteBtn());
    advance(0.5);
    EXPECT_NE(openWindowOf<FacebookInviteWindow>(), nullptr);
    EXPECT_EQ(openWindowOf<FriendListWindow>(), window) << "the friends screen stays below";
    // The invitation is added on top of the friends screen and does not replace it.
    EXPECT_EQ(windowCount(), 2);
}

TEST_F(FriendListWindowTest, AnAnswerAfterTheScreenClosedIsDropped) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = openFriends();
    tapOn(*window->closeBtn());
    advance(0.5);
    ASSERT_EQ(openWindowOf<FriendListWindow>(), nullptr);
    // The request went out when the screen opened, so this answers a window already closed; the
    // test's pointer keeps its grid readable.
    fb.answerAppFriends({{"data", {friendEntry("11", "Ann")}}});
    EXPECT_EQ(window->gridContainer()->symbols().size(), 0u);
}

}  // namespace
}  // namespace orvo::test
