// The invitation window: pages of 25 asked for with the cursors of the answer before, the paging
// buttons as the answer allows, picks that belong to their page, and the recipients joined by ",".
#include <string>
#include <vector>

#include "SocialScreenTest.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/invite/FacebookInviteWindow.h"

namespace orvo::test {
namespace {

// Drives the invitation window against a scripted Facebook. openInvite opens the window through
// the window manager, the tests answer its friend requests by hand with answerInvitable, and the
// helpers read the outcome back from the grid cells and the paging buttons. Answers are built with
// page and wrapped in withPrevious or withNext where a neighbouring page is on offer. The window
// has to be open before an answer is given, because opening is what sends the first request.
class FacebookInviteWindowTest : public SocialScreenTest {
protected:
    std::shared_ptr<FacebookInviteWindow> openInvite() {
        SuperManager::windowManager().openInviteWindow();
        advance(0.5);
        return openWindowOf<FacebookInviteWindow>();
    }
    // Both cursors are present in each answer, even as empty strings, but the links to neighbours
    // are not. A cursor alone shows no button: the first page carries "B1" and its previous button
    // stays hidden.
    static nlohmann::json page(const std::vector<std::string>& ids, const char* before, const char* after) {
        nlohmann::json answer{{"data", nlohmann::json::array()}, {"paging", {{"cursors", {{"before", before}, {"after", after}}}}}};
        for (const auto& id : ids) answer["data"].push_back(friendEntry(id, "friend " + id));
        return answer;
    }
    // Takes the answer by value and returns it, so the wrappers nest:
    // withPrevious(withNext(page(...))) offers both directions.
    static nlohmann::json withPrevious(nlohmann::json answer) {
        answer["paging"]["previous"] = "https://graph.test/previous";
        return answer;
    }
    static nlohmann::json withNext(nlohmann::json answer) {
        answer["paging"]["next"] = "https://graph.test/next";
        return answer;
    }
    static std::vector<std::string> shownIds(const FacebookInviteWindow& window) {
        std::vector<std::string> ids;
        for (const auto& cell : window.gridContainer()->symbols()) ids.push_back(dynamic_cast<FacebookFriendSymbol&>(*cell).id());
        return ids;
    }
    // The cell belongs to the grid, and a new answer rebuilds what is shown, so look it up again
    // after each answer instead of keeping the reference.
    static FacebookFriendSymbol& cell(const FacebookInviteWindow& window, std::size_t index) {
        return dynamic_cast<FacebookFriendSymbol&>(*window.gridContainer()->symbols().at(index));
    }
    void expectPaging(const FacebookInviteWindow& window, bool prev, bool next) {
        EXPECT_EQ(window.prevBtn()->visible(), prev);
        EXPECT_EQ(window.nextBtn()->visible(), next);
    }
};

TEST_F(FacebookInviteWindowTest, PagesAreAskedWithTheCursorsAndShowTheirPagingButtons) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = openInvite();
    ASSERT_NE(window, nullptr);
    // Opening alone sends one request, with an empty cursor for the first page.
    ASSERT_EQ(fb.pages, (std::vector<std::string>{""}));
    EXPECT_EQ(fb.limits, (std::vector<int>{25}));
    expectPaging(*window, false, false);

    // First page: no page before it.
    fb.answerInvitable(withNext(page({"a", "b", "c"}, "B1", "A1")));
    EXPECT_EQ(shownIds(*window), (std::vector<std::string>{"a", "b", "c"}));
    expectPaging(*window, false, true);
    // This pick is made before paging so that the last step, which returns to a, b and c, can show
    // that it was not kept.
    tapOn(cell(*window, 0));
    ASSERT_TRUE(cell(*window, 0).selected());

    struct Step {
        const char* press;
        std::string asked;
        nlohmann::json answer;
        std::vector<std::string> ids;
        bool prev, next;
    };
    // Forward uses the "after" cursor of the page on screen, backward its "before". From a, b, c
    // that gives A1, then A2; from f it gives B3, then B2. The page with f has a cursor A3 but no
    // next link, so its next button is hidden.
    const std::vector<Step> steps{
        {"NEXT", "after=A1", withPrevious(withNext(page({"d", "e"}, "B2", "A2"))), {"d", "e"}, true, true},
        {"NEXT", "after=A2", withPrevious(page({"f"}, "B3", "A3")), {"f"}, true, false},
        {"PREV", "before=B3", withPrevious(withNext(page({"d", "e"}, "B2", "A2"))), {"d", "e"}, true, true},
        {"PREV", "before=B2", withNext(page({"a", "b", "c"}, "B1", "A1")), {"a", "b", "c"}, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.asked);
        tapOn(std::string(step.press) == "NEXT" ? *window->nextBtn() : *window->prevBtn());
        EXPECT_EQ(fb.pages.back(), step.asked);
        // Both buttons are hidden until the answer arrives, so a second tap cannot ask again with
        // the old cursors.
        expectPaging(*window, false, false);
        fb.answerInvitable(step.answer);
        EXPECT_EQ(shownIds(*window), step.ids);
        expectPaging(*window, step.prev, step.next);
        for (std::size_t i = 0; i < step.ids.size(); ++i) EXPECT_FALSE(cell(*window, i).selected()) << "a new page picks nobody";
    }
    // One request from opening and one for each of the four steps.
    EXPECT_EQ(fb.pages.size(), 5u);
}

TEST_F(FacebookInviteWindowTest, TheInvitationGoesToThePickedFriendsInStripOrder) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = openInvite();
    fb.answerInvitable(page({"a", "b", "c"}, "", ""));
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::string recipients;
    };
    // The cases share one window and a tap toggles a pick, so their order matters. Tapping 2 and 0
    // picks c and a, sent as "a,c"; tapping 2 again leaves "a"; tapping 0 leaves nobody.
    const std::vector<Case> cases{
        {"nobody", {}, ""},
        {"a and c, c first", {2, 0}, "a,c"},
        {"c taken back", {2}, "a"},
        {"a taken back", {0}, ""},
        {"all", {1, 0, 2}, "a,b,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int index : c.taps) tapOn(cell(*window, index));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell(*window, i).checkImg()->visible(), cell(*window, i).selected()) << "the mark shows the pick";
        tapOn(*window->inviteBtn());
        EXPECT_EQ(fb.invitations.back(), c.recipients);
        EXPECT_EQ(openWindowOf<FacebookInviteWindow>(), window) << "the window stays, with its picks";
    }
    // Pressing the button with nobody picked still sends an invitation, with empty recipients, so
    // each case counts.
    EXPECT_EQ(fb.invitations.size(), cases.size());
}

TEST_F(FacebookInviteWindowTest, WithoutFacebookTheWindowSaysSoAndOnlyCloses) {
    const auto window = openInvite();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->noFacebookTF(), nullptr);
    EXPECT_EQ(window->noFacebookTF()->text(), "이 기기에서는 페이스북을 사용할 수 없습니다.");
    EXPECT_FALSE(window->inviteBtn()->visible());
    expectPaging(*window, false, false);
    tapOn(*window->closeBtn());
    advance(0.5);
    EXPECT_EQ(openWindowOf<FacebookInviteWindow>(), nullptr);
}

TEST_F(FacebookInviteWindowTest, APageAfterTheWindowClosedIsDropped) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = openInvite();
    fb.answerInvitable(withNext(page({"a"}, "B1", "A1")));
    ASSERT_TRUE(window->labelAtlas()->hasName("tf_0")) << "the name is drawn into the window's atlas";
    tapOn(*window->nextBtn());
    // The request must be on its way before the window closes, or there would be no late answer to
    // drop.
    ASSERT_EQ(fb.pages.back(), "after=A1");
    tapOn(*window->closeBtn());
    advance(0.5);
    ASSERT_EQ(openWindowOf<FacebookInviteWindow>(), nullptr);
    fb.answerInvitable(page({"x", "y"}, "", ""));
    // The test's own pointer keeps the closed window readable. Empty also means that "a", shown
    // before closing, is gone.
    EXPECT_TRUE(shownIds(*window).empty()) << "the late page shows nowhere";
    EXPECT_FALSE(window->prevBtn()->visible());
}

}  // namespace
}  // namespace orvo::test
