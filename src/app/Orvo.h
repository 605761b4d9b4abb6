#pragma once

#include <memory>
#include <optional>

#include "platform/core/MainLoop.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayWindow.h"

namespace platform {
class AppRuntime;
class SoundSystem;
}  // namespace platform

namespace orvo {

class AppSettings;
class Main;
class PlatformSoundOutput;
class ScreenPictures;
class StatsOverlay;

// The program's document class: it sets up the stage at the viewport's size (a window, or the headless
// surface), runs the main loop on the one thread (input, due timers with the heartbeat, network
// answers, the scheduler with the asset queues and the skeletal clock, drawing), puts the root Main on
// the stage and turns the runtime's exit, activation and deactivation into the root's events. Errors
// that escape a callback go to the root's alert. The loop runs 24 frames a second on a software
// renderer, else 60.
class Orvo {
public:
    static constexpr const char* EXIT = "MainExit";
    static constexpr const char* ACTIVATE = "MainActivate";
    static constexpr const char* DEACTIVATE = "MainDeactivate";
    static constexpr double FRAME_RATE = 60;
    static constexpr double SOFTWARE_FRAME_RATE = 24;
    static constexpr int VIEWPORT_WIDTH = 1280;
    static constexpr int VIEWPORT_HEIGHT = 720;
    // The stage's colour where nothing is drawn.
    static constexpr std::uint32_t STAGE_COLOR = 0x000000;
    // A screenshot without --after is taken after a second of game time.
    static constexpr double SCREENSHOT_AFTER_SECONDS = 1;

    // The viewport in pixels, and the colour the stage shows where nothing is drawn.
    struct Viewport {
        int width = VIEWPORT_WIDTH;
        int height = VIEWPORT_HEIGHT;
        std::uint32_t stageColor = STAGE_COLOR;
    };

    // The settings are the run's one settings object; the runtime is the process's (tests give one on
    // a manual clock).
    Orvo(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime, Viewport viewport);
    Orvo(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime);
    virtual ~Orvo();
    Orvo(const Orvo&) = delete;
    Orvo& operator=(const Orvo&) = delete;

    // Builds the stage, the loop and the root, then runs the start step. Once.
    void start();
    // Frames until the runtime is asked to quit; the exit code (1 when a screenshot could not be written
    // or, with --check-screens, when a screen check found something).
    int run();

    platform::MainLoop& loop() { return *loop_; }
    platform::DisplayWindow& display() { return *display_; }
    const std::shared_ptr<Main>& root() const { return root_; }
    const std::shared_ptr<platform::Scheduler>& juggler() const { return juggler_; }
    double frameRate() const { return frameRate_; }
    const std::shared_ptr<StatsOverlay>& statsOverlay() const { return statsOverlay_; }
    // The run's pictures: every screenshot is taken (and, with --check-screens, checked) through it.
    ScreenPictures& pictures() { return *pictures_; }

protected:
    // Starts the root (and so the game), then sends it the errors that nothing caught.
    virtual void startStep();
    // A run that writes its own screenshots under --screenshot's name and ends by itself.
    virtual bool picturesItself() const { return false; }
    const AppSettings& settings() const { return settings_; }
    platform::AppRuntime& runtime() { return *runtime_; }
    // Ends the run after this frame with that exit code.
    void quitWith(int exitCode);

private:
    void openDisplay();
    void installSound();
    void addLoopHooks();
    void listenToRuntime();
    void addStatsOverlay();
    void armTimeLimit();
    void takeScreenshot();

    const AppSettings& settings_;
    std::shared_ptr<platform::AppRuntime> runtime_;
    Viewport viewport_;
    std::unique_ptr<platform::DisplayWindow> display_;
    std::unique_ptr<ScreenPictures> pictures_;
    std::unique_ptr<platform::MainLoop> loop_;
    std::unique_ptr<platform::SoundSystem> sound_;
    std::shared_ptr<PlatformSoundOutput> soundOutput_;
    std::shared_ptr<platform::Scheduler> juggler_ = std::make_shared<platform::Scheduler>();
    std::shared_ptr<Main> root_;
    std::shared_ptr<StatsOverlay> statsOverlay_;
    std::unique_ptr<platform::Timer> stopTimer_;
    platform::ListenerId exitingListener_ = 0;
    double frameRate_ = FRAME_RATE;
    int exitCode_ = 0;
    bool started_ = false;
};

}  // namespace orvo
