// Friends' pictures come from addresses in Facebook's answers: only a PNG, JPEG or GIF from an http or
// https address within the size and time limits is shown; anything else leaves its cell without a
// picture and the rest of the list as it is.
#include <string>
#include <vector>

#include "PictureServer.h"
#include "SocialScreenTest.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/friend/FriendPictureLoader.h"

namespace orvo::test {
namespace {

class FriendPictureTest : public SocialScreenTest {
protected:
    PictureServer server;
};

TEST_F(FriendPictureTest, OnlyAWebPictureWithinTheLimitsLoads) {
    auto http = std::make_shared<platform::HttpClient>(5000);
    struct Case {
        const char* name;
        std::string url;
        bool loads;
        const char* logged;  // part of the warning; "" for none
        bool asks;           // whether a request went out at all
    };
    const std::vector<Case> cases{
        {"a real picture", server.url("/red.png"), true, "", true},
        {"a body over the size cap", server.url("/big"), false, "larger than 262144 bytes", true},
        {"no picture", server.url("/text"), false, "no PNG, JPEG or GIF", true},
        {"too late", server.url("/slow"), false, "timed out", true},
        {"a file", "file:///etc/passwd", false, "not an http or https address", false},
        {"another scheme", "ftp://127.0.0.1/red.png", false, "not an http or https address", false},
        {"no address", "", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        platform::UrlImageLimits limits = FriendPictureLoader::defaultLimits();
        limits.timeoutMs = 300;
        FriendPictureLoader loader(http, limits);
        std::shared_ptr<platform::Texture> picture;
        int answers = 0;
        loader.load(c.url, [&](std::shared_ptr<platform::Texture> loaded) {
            ++answers;
            picture = std::move(loaded);
        });
        EXPECT_EQ(loader.pendingCount(), c.asks ? 1u : 0u) << "nothing waits inside the frame";
        ASSERT_TRUE(http->runUntilIdle(5000));
        EXPECT_EQ(answers, c.loads ? 1 : 0);
        if (c.loads) {
            EXPECT_EQ(picture->width(), 120);
        }
        if (*c.logged != '\0') {
            EXPECT_TRUE(warned(c.logged));
        }
        EXPECT_EQ(loader.pendingCount(), 0u);
    }
}

TEST_F(FriendPictureTest, APictureStoppedOnItsWayNeverArrives) {
    auto http = std::make_shared<platform::HttpClient>(5000);
    int answers = 0;
    {
        FriendPictureLoader loader(http);
        loader.load(server.url("/slow"), [&](std::shared_ptr<platform::Texture>) { ++answers; });
        loader.load(server.url("/red.png"), [&](std::shared_ptr<platform::Texture>) { ++answers; });
        loader.stop();
        loader.load(server.url("/slow"), [&](std::shared_ptr<platform::Texture>) { ++answers; });
    }  // gone with a picture on its way
    ASSERT_TRUE(http->runUntilIdle(5000));
    EXPECT_EQ(answers, 0);
}

TEST_F(FriendPictureTest, AFriendWhosePictureFailsKeepsTheRestOfItsCell) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = open(std::make_shared<FriendListWindow>(1200, 640));
    fb.answerAppFriends({{"data",
                          {friendEntry("1", "Ann", server.url("/red.png")), friendEntry("2", "Bo", server.url("/big")),
                           friendEntry("3", "Cy", server.url("/text")), friendEntry("4", "Di", "file:///etc/passwd"),
                           friendEntry("5", "Ed", server.url("/blue.png"))}}});
    settleDownloads();
    const auto& cells = window->gridContainer()->symbols();
    ASSERT_EQ(cells.size(), 5u);
    const std::vector<bool> pictured{true, false, false, false, true};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& friendCell = dynamic_cast<FacebookFriendSymbol&>(*cells[i]);
        EXPECT_EQ(friendCell.pictureImg() != nullptr, pictured[i]) << friendCell.friendName();
    }
    // Placed as the screen wants it: centred across the cell, 80 below its top.
    const auto& first = dynamic_cast<FacebookFriendSymbol&>(*cells[0]);
    EXPECT_DOUBLE_EQ(first.pictureImg()->x(), (FriendListWindow::CELL_WIDTH - 120) / 2.0);
    EXPECT_DOUBLE_EQ(first.pictureImg()->y(), FriendListWindow::PICTURE_Y);
}

// A window closed while its pictures are on their way drops them: nothing reaches the gone cells.
TEST_F(FriendPictureTest, PicturesArrivingAfterTheScreenClosedAreDropped) {
    ScriptedFacebook& fb = installFacebook(true);
    auto window = open(std::make_shared<FriendListWindow>(1200, 640));
    fb.answerAppFriends({{"data", {friendEntry("1", "Ann", server.url("/slow"))}}});
    ASSERT_EQ(window->pictures().pendingCount(), 1u);
    SuperManager::windowManager().removeAllWindows();
    EXPECT_EQ(window->pictures().pendingCount(), 0u);
    window.reset();
    settleDownloads();
}

}  // namespace
}  // namespace orvo::test
