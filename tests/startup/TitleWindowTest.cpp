#include <optional>

#include "StartupFixture.h"
#include "ui/window/TitleWindow.h"

namespace orvo::test {
namespace {

class TitleWindowTest : public StartupScreenTest {};

// The sign follows the player's language; the title shows itself only once it has come out of black,
// and its fade takes it back into black and away.
TEST_F(TitleWindowTest, ShowsTheSignOfTheLanguageAfterItsFadeAndLeavesByItsFade) {
    for (const char* language : {"ko", "en", "ja"}) {
        SCOPED_TRACE(language);
        auto title = TitleWindow::make(1280, 720, language);
        bool closed = false;
        windows.openWindow(title, false, "", std::nullopt, "", [&closed] { closed = true; });
        ASSERT_TRUE(runUntil([&title] { return title->armature() != nullptr; }, 5));
        ASSERT_NE(title->logo(), nullptr);
        EXPECT_EQ(title->logo()->texture()->width(), 800);
        EXPECT_TRUE(title->armature()->animation().isPlaying()) << "the landscape moves";
        runFor(FadeCover::FADE_SECONDS - 2 * kFrame);
        EXPECT_NE(title->phase(), Window::Phase::Started) << "still coming out of black";
        runFor(3 * kFrame);
        EXPECT_EQ(title->phase(), Window::Phase::Started);

        title->fade();
        runFor(FadeCover::FADE_SECONDS - kFrame);
        EXPECT_FALSE(closed);
        runFor(2 * kFrame);
        EXPECT_TRUE(closed);
        EXPECT_EQ(platform::WorldClock::shared()->size(), 0) << "the landscape left the clock with its screen";
    }
}

}  // namespace
}  // namespace orvo::test
