/*
 * Plays the logo screen frame by frame and checks its two ways out, a tap and the end of its
 * animation. Each test calls open() first, which returns once the window has started; the close
 * callback given there sets closed, which tells the end of the logo from the moment its screen is
 * gone.
 */
#include <optional>

#include "StartupFixture.h"
#include "ui/window/LogoWindow.h"

namespace orvo::test {
namespace {

class LogoWindowTest : public StartupScreenTest {
protected:
    void open() {
        windows.openWindow(logo, false, "", std::nullopt, "", [this] { closed = true; });
        ASSERT_TRUE(runUntil([this] { return logo->phase() == Window::Phase::Started; }, 5));
        ASSERT_NE(logo->armature(), nullptr) << "the logo's armature comes from the generated art";
    }

    std::shared_ptr<LogoWindow> logo = LogoWindow::make(1280, 720);
    bool closed = false;
};

TEST_F(LogoWindowTest, TapDuringTheFirstFadeInDoesNothingAndATapAfterItEndsTheLogo) {
    open();
    // The taps fall 0.2 s and 0.6 s after the start, on either side of the 0.5 s fade.
    runFor(0.2);
    frame.tap(640, 360);
    runFor(0.1);
    EXPECT_FALSE(logo->isEnding());
    runFor(0.3);
    ASSERT_TRUE(logo->armature()->animation().isPlaying());
    frame.tap(640, 360);
    EXPECT_TRUE(logo->isEnding());
    EXPECT_FALSE(logo->armature()->animation().isComplete()) << "the tap cut the animation short";
    runFor(FadeCover::FADE_SECONDS - kFrame);
    EXPECT_FALSE(closed) << "the screen first fades into black";
    runFor(2 * kFrame);
    EXPECT_TRUE(closed);
}

// 0.5 s out of black, the animation's 66 frames at 24 a second, then 0.5 s into black.
TEST_F(LogoWindowTest, EndOfTheAnimationEndsTheLogo) {
    open();
    double passed = 0;
    while (!logo->isEnding() && passed < 10) {
        step();
        passed += kFrame;
    }
    EXPECT_TRUE(logo->armature()->animation().isComplete());
    // 0.5 + 2.75 = 3.25 s; the tolerance of 0.1 s is five frames.
    EXPECT_NEAR(passed, FadeCover::FADE_SECONDS + 66.0 / 24, 0.1);
    runFor(FadeCover::FADE_SECONDS + kFrame);
    EXPECT_TRUE(closed);
    EXPECT_EQ(platform::WorldClock::shared()->size(), 0) << "the armature left the clock with its screen";
}

}  // namespace
}  // namespace orvo::test
