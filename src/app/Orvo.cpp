/*
 * Assembles one run of the program and takes it apart again. Starting opens the display first,
 * then builds sound, loop hooks, the root and the run's time limit around it, and lets the game
 * begin last; running drives the loop until something asks the runtime to quit. That request comes
 * from the window, the time limit or a subclass, while the runtime's exiting event is passed on to
 * the game through the root. The exit code is kept aside meanwhile and read once the loop has
 * ended.
 */
#include "app/Orvo.h"

#include <algorithm>
#include <cmath>

#include "app/AppSettings.h"
#include "app/Main.h"
#include "app/StatsOverlay.h"
#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "manager/SoundManager.h"
#include "manager/UIManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/WorldClock.h"
#include "platform/sound/SoundSystem.h"
#include "tester/ScreenPictures.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/sound/PlatformSoundOutput.h"

namespace orvo {
namespace {

bool mentionsSoftware(std::string name) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char outside ASCII can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("software") != std::string::npos;
}

}  // namespace

Orvo::Orvo(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime, Viewport viewport)
    : settings_(settings), runtime_(std::move(runtime)), viewport_(viewport) {}

Orvo::Orvo(const AppSettings& settings, std::shared_ptr<platform::AppRuntime> runtime)
    : Orvo(settings, std::move(runtime), Viewport{}) {}

Orvo::~Orvo() {
    // The runtime is shared and may outlive this object, so the listener and the error handler it
    // holds are taken back here. An id still at 0 means that start() never registered the
    // listener.
    if (exitingListener_) runtime_->removeEventListener(platform::AppRuntime::EXITING, exitingListener_);
    runtime_->setUncaughtErrorHandler({});
    UIManager::current().setDisplayWindow(nullptr);
    // The sound manager lives on; it must not reach this run's output or scheduler once they are gone.
    static platform::Scheduler idle;
    SoundManager::current().install(nullptr, idle);
}

void Orvo::start() {
    if (started_) return;
    started_ = true;
    openDisplay();
    pictures_ = std::make_unique<ScreenPictures>(*display_, settings_.checkScreens, AssetFolder::path());
    loop_ = std::make_unique<platform::MainLoop>(*runtime_);
    installSound();
    addLoopHooks();
    root_ = std::make_shared<Main>(juggler_);
    display_->stage().addChild(root_);
    listenToRuntime();
    if (settings_.developer) addStatsOverlay();
    // This calls the virtual picturesItself(), which reaches the subclass from here but would not
    // from the constructor.
    armTimeLimit();
    startStep();
}

// A window when there is a screen to open one on; otherwise, or when asked, the headless surface.
void Orvo::openDisplay() {
    platform::DisplayOptions options;
    options.mode = settings_.headless ? platform::DisplayMode::Headless : platform::DisplayMode::Windowed;
    options.stageWidth = viewport_.width;
    options.stageHeight = viewport_.height;
    options.stageColor = viewport_.stageColor;
    display_ = std::make_unique<platform::DisplayWindow>(options);
    if (!display_->isOpen() && !settings_.headless) {
        platform::logWarning("no window could be opened; running headless");
        // The failed window is destroyed before its replacement is made; plain assignment would
        // build the second display while the first still existed.
        display_.reset();
        options.mode = platform::DisplayMode::Headless;
        display_ = std::make_unique<platform::DisplayWindow>(options);
    }
    // Drivers differ in how they write their names, so the match ignores case. The rate is settled
    // here, before run() hands it to the loop.
    if (mentionsSoftware(display_->rendererName())) frameRate_ = SOFTWARE_FRAME_RATE;
    UIManager::current().setDisplayWindow(display_.get());
}

void Orvo::installSound() {
    sound_ = std::make_unique<platform::SoundSystem>();
    sound_->init();
    soundOutput_ = std::make_shared<PlatformSoundOutput>(*sound_, AssetFolder::path());
    SoundManager::current().install(soundOutput_, *juggler_);
}

// In the order of the frame: input, the runtime's due timers (the heartbeat), network answers, then
// the scheduler, the asset queues, the skeletal clock and the stage's frame, then drawing.
void Orvo::addLoopHooks() {
    platform::MainLoop& loop = *loop_;
    platform::DisplayWindow& display = *display_;
    loop.addHook(platform::FramePhase::Input, display.inputHook());
    // Added after the display's input hook, so a close request read in this frame is seen in the
    // same frame.
    loop.addHook(platform::FramePhase::Input, [this](double) {
        if (display_->quitRequested()) runtime_->quit();
    });
    // The managers are looked up anew each frame instead of being captured, because the current
    // one can be replaced during the run. Looking up the local store also makes it if nothing has
    // used it yet.
    loop.addHook(platform::FramePhase::Network, [](double) { SuperManager::netManager().http().poll(); });
    loop.addHook(platform::FramePhase::Network, [](double) { SuperManager::localStoreManager().poll(); });
    loop.addHook(platform::FramePhase::Network, [this](double) { sound_->poll(); });
    loop.addAnimatable(juggler_);
    loop.addHook(platform::FramePhase::Animation,
                 [](double seconds) { AssetHelperManager::current().advanceTime(seconds); });
    loop.addAnimatable(platform::WorldClock::shared());
    loop.addHook(platform::FramePhase::Animation, display.animationHook());
    // Headless, nobody sees the frames: screenshots draw the stage afresh.
    if (display.isOpen() && !settings_.headless) loop.addHook(platform::FramePhase::Draw, display.drawHook());
}

void Orvo::listenToRuntime() {
    std::weak_ptr<Main> root = root_;
    // The listeners hold the root weakly: they don't keep it alive, and an event that comes after
    // it has gone is dropped. This one sits on the runtime and needs its id for the destructor;
    // the two below sit on the stage of this object's own display.
    exitingListener_ = runtime_->addEventListener(platform::AppRuntime::EXITING, [root](platform::Event&) {
        if (auto shown = root.lock()) shown->dispatchEventWith(EXIT);
    });
    platform::Stage& stage = display_->stage();
    stage.addEventListener(platform::AppRuntime::ACTIVATE, [root](platform::Event&) {
        if (auto shown = root.lock()) shown->dispatchEventWith(ACTIVATE);
    });
    stage.addEventListener(platform::AppRuntime::DEACTIVATE, [root](platform::Event&) {
        if (auto shown = root.lock()) shown->dispatchEventWith(DEACTIVATE);
    });
}

void Orvo::addStatsOverlay() {
    statsOverlay_ = std::make_shared<StatsOverlay>();
    // The overlay grows with the viewport's width. At 1280 by 720 the scale is 2, so the 160 by 40
    // panel covers 320 by 80 pixels and its corner lands at 960, 640.
    const double scale = 2.0 * viewport_.width / 1280;
    statsOverlay_->setScale(scale);
    statsOverlay_->setPosition(viewport_.width - StatsOverlay::WIDTH * scale, viewport_.height - StatsOverlay::HEIGHT * scale);
    display_->stage().addChild(statsOverlay_);
    std::weak_ptr<StatsOverlay> overlay = statsOverlay_;
    loop_->addHook(platform::FramePhase::Draw, [overlay](double seconds) {
        if (auto shown = overlay.lock()) shown->countFrame(seconds);
    });
}

void Orvo::startStep() {
    // The handler follows the start because showing an error reaches into the game manager, which
    // this call starts.
    root_->start();
    std::weak_ptr<Main> root = root_;
    runtime_->setUncaughtErrorHandler([root](std::exception_ptr error) {
        if (auto shown = root.lock()) shown->showUncaughtError(error);
    });
}

// --after ends the run after that much game time, with a screenshot when one is asked for; a
// headless run with neither has nothing to show and ends at once. A run that takes its own pictures
// ends when it has them, and --after only cuts it short.
void Orvo::armTimeLimit() {
    const bool asksForPictures = !settings_.screenshotFile.empty();
    const bool wantsScreenshot = asksForPictures && !picturesItself();
    // The test asks whether a time was given, not whether it is above zero: a time of 0 still arms
    // the timer.
    if (!settings_.afterSeconds && !wantsScreenshot) {
        if (settings_.headless && !(asksForPictures && picturesItself())) runtime_->quit();
        return;
    }
    const double after = settings_.afterSeconds.value_or(SCREENSHOT_AFTER_SECONDS);
    // Rounded to whole milliseconds and kept at 1 or more: 0.25 seconds gives 250, 0 gives 1, and
    // a screenshot without a time gives 1000.
    const auto afterMs = std::max<std::int64_t>(1, std::llround(after * 1000.0));
    stopTimer_ = std::make_unique<platform::Timer>(afterMs, 1, *runtime_);
    stopTimer_->addEventListener(platform::Timer::TIMER, [this, wantsScreenshot](platform::Event&) {
        // The picture is taken before the quit request, while the stage still stands.
        if (wantsScreenshot) takeScreenshot();
        runtime_->quit();
    });
    stopTimer_->start();
}

void Orvo::takeScreenshot() {
    // A failed picture changes only the exit code; the caller still ends the run.
    if (!pictures_->take(settings_.screenshotFile)) exitCode_ = 1;
}

void Orvo::quitWith(int exitCode) {
    exitCode_ = exitCode;
    runtime_->quit();
}

int Orvo::run() {
    // Needs start() to have run, since the loop and the pictures do not exist before it.
    loop_->run(frameRate_);
    platform::logInfo("farm quits after " + std::to_string(loop_->frameCount()) + " frames");
    // Findings take precedence over the stored code, so a run ended through quitWith(0) still
    // returns 1 when the check found something.
    if (pictures_->checking() && !pictures_->findings().empty()) {
        platform::logError("the screen check found " + std::to_string(pictures_->findings().size()) +
                           " faults on the pictures");
        return 1;
    }
    return exitCode_;
}

}  // namespace orvo
