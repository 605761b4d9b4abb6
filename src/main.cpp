#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/PlayerNotice.h"
#include "app/SuperManager.h"
#include "demo/DisplayDemo.h"
#include "demo/MapDemo.h"
#include "demo/WindowsDemo.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayWindow.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/WorldClock.h"
#include "platform/sound/SoundSystem.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int) { stopSignal = 1; }

// The one local store of the run, where the game keeps the player. Without it the game still runs,
// but nothing it does is kept, so the player is told; the file that could not be read is left as
// it was. Every start reads the player's setting, storing the default on the first one.
orvo::LocalStoreManager& openLocalStore(const orvo::AppSettings& settings, const platform::AppRuntime& runtime) {
    orvo::LocalStoreManager& store = orvo::SuperManager::localStoreManager();
    if (store.isPersistent()) {
        platform::logInfo("local store in " + settings.dataFolder().string());
    } else {
        orvo::PlayerNotice::tell(orvo::LocalStoreManager::OPEN_FAILED_NOTICE);
    }
    const std::string language = settings.language.empty() ? runtime.language() : settings.language;
    platform::logInfo("setting " + store.gameSetting(language).toJSON().dump());
    return store;
}

// --assets, else "assets" beside the binary, else beside its folder (the build tree keeps the binary in
// bin/ and the generated assets next to bin/).
std::filesystem::path assetFolder(const orvo::AppSettings& settings, const char* argv0) {
    if (!settings.assetsDir.empty()) return settings.assetsDir;
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) binary = std::filesystem::absolute(argv0, error);
    const std::filesystem::path besideBinary = binary.parent_path() / "assets";
    if (std::filesystem::is_directory(besideBinary, error)) return besideBinary;
    return binary.parent_path().parent_path() / "assets";
}

std::unique_ptr<platform::DisplayWindow> openDisplay(bool headless) {
    platform::DisplayOptions options;
    options.mode = headless ? platform::DisplayMode::Headless : platform::DisplayMode::Windowed;
    options.stageWidth = orvo::DisplayDemo::STAGE_WIDTH;
    options.stageHeight = orvo::DisplayDemo::STAGE_HEIGHT;
    options.stageColor = orvo::DisplayDemo::STAGE_COLOR;
    auto window = std::make_unique<platform::DisplayWindow>(options);
    if (window->isOpen() || headless) return window;
    // No screen to open a window on: carry on headless rather than showing nothing at all.
    platform::logWarning("no window could be opened; running headless");
    window.reset();
    options.mode = platform::DisplayMode::Headless;
    return std::make_unique<platform::DisplayWindow>(options);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const orvo::AppSettings::LoadResult loaded = orvo::AppSettings::load(args);
    if (loaded.helpRequested) {
        std::cout << orvo::AppSettings::usage();
        return 0;
    }
    if (!loaded.settings) {
        std::cerr << "farm: " << loaded.error << "\n" << orvo::AppSettings::usage();
        return 2;
    }
    orvo::SuperManager::installAppSettings(std::move(*loaded.settings));
    const orvo::AppSettings& settings = orvo::SuperManager::appSettings();

    platform::setVerboseLogging(settings.developer);
    auto runtime = std::make_shared<platform::AppRuntime>();
    runtime->setDeveloperBuild(settings.developer);
    runtime->setApplicationInfo(orvo::AppInfo::VERSION, orvo::AppInfo::LABEL);
    platform::AppRuntime::setCurrent(runtime);
    platform::logInfo("farm " + runtime->applicationVersion() + " on " + runtime->operatingSystem() +
                      ", settings " + settings.describe().dump());
    // Until the game's own screens exist, the demos are what the game shows.
    const bool showWindowsDemo = settings.demo == orvo::AppSettings::WINDOWS_DEMO;
    const bool showMapDemo = settings.demo == orvo::AppSettings::MAP_DEMO;
    const bool showDisplayDemo = !showWindowsDemo && !showMapDemo;

    // Each ends the run like a quit, so the store is flushed on the way out.
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, onStopSignal);

    orvo::LocalStoreManager& store = openLocalStore(settings, *runtime);
    platform::MainLoop loop(*runtime);
    platform::Scheduler scheduler;
    loop.addHook(platform::FramePhase::Input, [&](double) {
        if (stopSignal) runtime->quit();
    });
    loop.addHook(platform::FramePhase::Network, [&](double) { store.poll(); });
    loop.addHook(platform::FramePhase::Animation, [&](double seconds) { scheduler.advanceTime(seconds); });
    platform::HttpClient& http = orvo::SuperManager::netManager().http();
    loop.addHook(platform::FramePhase::Network, [&](double) { http.poll(); });
    loop.addHook(platform::FramePhase::Animation,
                 [](double seconds) { orvo::AssetHelperManager::current().advanceTime(seconds); });

    std::unique_ptr<platform::DisplayWindow> display = openDisplay(settings.headless);
    platform::SoundSystem sound;
    sound.init();
    std::unique_ptr<orvo::DisplayDemo> demo;
    std::unique_ptr<orvo::WindowsDemo> windowsDemo;
    std::unique_ptr<orvo::MapDemo> mapDemo;
    if (display->isOpen()) {
        loop.addHook(platform::FramePhase::Input, display->inputHook());
        loop.addHook(platform::FramePhase::Input, [&](double) {
            if (display->quitRequested()) runtime->quit();
        });
        loop.addAnimatable(platform::WorldClock::shared());
        loop.addHook(platform::FramePhase::Animation, display->animationHook());
        loop.addHook(platform::FramePhase::Draw, display->drawHook());
        if (showDisplayDemo) {
            const auto assets = assetFolder(settings, argv[0]);
            platform::logInfo("assets " + assets.string());
            demo = std::make_unique<orvo::DisplayDemo>(display->stage(), scheduler, assets);
            demo->build();
        } else if (showWindowsDemo) {
            orvo::UIManager::current().setDisplayWindow(display.get());
            const auto assets = assetFolder(settings, argv[0]);
            platform::logInfo("assets " + assets.string());
            windowsDemo = std::make_unique<orvo::WindowsDemo>(
                *display, scheduler, http,
                orvo::WindowsDemo::Options{assets, settings.gameServer, settings.screenshotFile, settings.developer});
            windowsDemo->build();
        } else if (showMapDemo) {
            const auto assets = assetFolder(settings, argv[0]);
            platform::logInfo("assets " + assets.string());
            mapDemo = std::make_unique<orvo::MapDemo>(
                *display, scheduler, http,
                orvo::MapDemo::Options{assets, settings.gameServer, FARM_DEMO_LEVEL30_FARM, settings.screenshotFile,
                                       settings.developer});
            mapDemo->build();
        }
    }
    loop.addHook(platform::FramePhase::Network, [&](double) { sound.poll(); });
    int exitCode = 0;

    // Every way out (quit, window close, a stop signal) ends the loop, which sends this once.
    runtime->addEventListener(platform::AppRuntime::EXITING,
                              [&](platform::Event&) { store.saveBeforeExit(runtime->clock()); });

    std::unique_ptr<platform::Timer> stopTimer;
    // The windows demo takes its own pictures and ends when its tour has; --after still cuts it short.
    const bool wantsScreenshot = !settings.screenshotFile.empty() && !windowsDemo && !mapDemo;
    if (windowsDemo) {
        loop.addHook(platform::FramePhase::Draw, [&](double) {
            if (!windowsDemo->finished() || settings.screenshotFile.empty()) return;
            if (windowsDemo->failed()) exitCode = 1;
            runtime->quit();
        });
    }
    if (mapDemo) {
        loop.addHook(platform::FramePhase::Draw, [&](double) {
            if (!mapDemo->finished() || settings.screenshotFile.empty()) return;
            if (mapDemo->failed()) exitCode = 1;
            runtime->quit();
        });
    }
    if (settings.afterSeconds || wantsScreenshot) {
        // A screenshot is taken after a second of game time unless --after says otherwise.
        const double after = settings.afterSeconds.value_or(1.0);
        const auto afterMs = std::max<std::int64_t>(1, std::llround(after * 1000.0));
        stopTimer = std::make_unique<platform::Timer>(afterMs, 1, *runtime);
        stopTimer->addEventListener(platform::Timer::TIMER, [&](platform::Event&) {
            if (wantsScreenshot) {
                if (display->isOpen() && display->saveScreenshot(settings.screenshotFile.string())) {
                    platform::logInfo("screenshot " + settings.screenshotFile.string());
                } else {
                    platform::logError("screenshot " + settings.screenshotFile.string() + " could not be written");
                    exitCode = 1;
                }
            }
            runtime->quit();
        });
        stopTimer->start();
    } else if (settings.headless && !((windowsDemo || mapDemo) && !settings.screenshotFile.empty())) {
        runtime->quit();  // nothing to wait for without a window or a time limit
    }

    loop.run(60.0);
    platform::logInfo("farm quits after " + std::to_string(loop.frameCount()) + " frames");
    windowsDemo.reset();
    mapDemo.reset();
    orvo::UIManager::current().setDisplayWindow(nullptr);
    demo.reset();
    return exitCode;
}
