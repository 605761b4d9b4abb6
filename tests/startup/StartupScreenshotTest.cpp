#include "StartupFixture.h"
#include "conf/UIConfig.h"
#include "manager/ConnectionAlert.h"
#include "manager/PreloadManager.h"
#include "platform/media/BitmapData.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/ScreenProbe.h"
#include "toolkit/asset/MissingArt.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/AgreementWindow.h"
#include "ui/window/LoadingWindow.h"
#include "ui/window/LogoWindow.h"
#include "ui/window/TitleWindow.h"

namespace orvo::test {
namespace {

// A new player's start-up as the player sees it, each screen written to build/screenshots, checked
// as the game checks its pictures and probed where its pictures and texts must show.
class StartupScreenshotTest : public StartupServerTest {
protected:
    void SetUp() override {
        StartupServerTest::SetUp();
        MissingArt::takeNoted();
    }

    // Writes the screen's picture and checks the screen, naming it as the picture.
    void shoot(const std::string& name) {
        const std::string file = frame.screenshot(name);
        expectScreenPasses(std::filesystem::path(file).filename().string(), frame.window.stage(),
                           ScreenLayers{frame.layer.get(), nullptr, nullptr});
    }
};

TEST_F(StartupScreenshotTest, EveryStartUpScreenShowsItsPicturesAndTexts) {
    PreloadManager queue(host);
    bool done = false;
    queue.start([&done] { done = true; });

    ASSERT_TRUE(runUntil([this] { return isStarted<LogoWindow>(); }));
    runFor(FadeCover::FADE_SECONDS + 2.0);
    shoot("logo");
    const platform::BitmapData logo = frame.window.snapshot();
    const Rgb grey = rgbAt(logo, 20, 20);
    EXPECT_EQ(grey.r, 0xEE) << "the light grey screen";
    EXPECT_GT(busyPixels(logo, {440, 200, 400, 360}, 20, 20), 20000) << "the emblem and the maker's name";

    ASSERT_TRUE(runUntil([this] { return isStarted<LoadingWindow>(); }));
    // The loading screen waits once the number font is there, long enough for the first tip.
    ASSERT_TRUE(runUntil([this] { return top<LoadingWindow>()->versionField() != nullptr; }));
    advanceAssets = false;
    runFor(LoadingWindow::TIP_SECONDS);
    shoot("loading");
    const platform::BitmapData loading = frame.window.snapshot();
    const Rgb sky = rgbAt(loading, 640, 30);
    EXPECT_GT(sky.b, sky.r) << "a blue sky over the title";
    EXPECT_GT(busyPixels(loading, {340, 160, 600, 120}, 300, 160), 5000) << "the title's sign";
    EXPECT_GT(busyPixels(loading, {340, 556, 600, 32}, 950, 572), 5000) << "the loading bar";
    EXPECT_FALSE(top<LoadingWindow>()->tipField()->text().empty());

    advanceAssets = true;
    ASSERT_TRUE(runUntil([this] { return isStarted<AgreementWindow>(); }));
    frame.tap(*top<AgreementWindow>()->termsButton());
    step();
    shoot("agreement");
    const platform::BitmapData agreement = frame.window.snapshot();
    EXPECT_GT(busyPixels(agreement, {140, 210, 460, 250}, 130, 215), 3000) << "the terms of use";
    EXPECT_GT(busyPixels(agreement, {680, 210, 460, 250}, 670, 215), 3000) << "the privacy policy";

    server.kill9();
    frame.tap(*top<AgreementWindow>()->policyButton());
    frame.tap(*top<AgreementWindow>()->startButton());
    ASSERT_TRUE(runUntil([this] { return isStarted<AlertWindow>(); }));
    shoot("connection-alert");
    const platform::BitmapData alert = frame.window.snapshot();
    EXPECT_GT(busyPixels(alert, {420, 280, 440, 60}, 700, 450), 2000) << "the alert's text";

    server.restartOnSamePort();
    frame.tap(640, 360);
    ASSERT_TRUE(runUntil([&done] { return done; }));
    runFor(FadeCover::FADE_SECONDS * 0.5);
    shoot("title-fading");
}

// The text sizes come with the definitions; an alert of a step that failed before them must be as
// readable as one after.
TEST_F(StartupScreenshotTest, ConnectionAlertBeforeTheDefinitionsIsReadable) {
    UIConfig::reset(nlohmann::json::object());
    windows.openAlert(ConnectionAlert::TEXT);
    ASSERT_TRUE(runUntil([this] { return isStarted<AlertWindow>(); }));
    shoot("early-alert");
    EXPECT_GT(busyPixels(frame.window.snapshot(), {420, 280, 440, 60}, 700, 450), 2000);
}

}  // namespace
}  // namespace orvo::test
