#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "conf/GameConfig.h"
#include "demo/DisplayDemo.h"
#include "demo/WindowsDemo.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayWindow.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/WorldClock.h"
#include "platform/sound/SoundSystem.h"
#include "platform/store/KeyValueStore.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int) { stopSignal = 1; }

// The local store is where the game keeps the player; without it the game still runs, but
// nothing it does survives, so the failure is logged loudly.
std::unique_ptr<platform::KeyValueStore> openLocalStore(const orvo::AppSettings& settings) {
    try {
        const auto folder = platform::KeyValueStore::defaultDataDir(settings.dataDir);
        auto store = platform::KeyValueStore::open(orvo::GameConfig::SO_KEY, folder);
        platform::logInfo("local store " + store->file().string());
        return store;
    } catch (const std::exception& e) {
        platform::logError(std::string("local store cannot be opened, nothing will be saved: ") + e.what());
        return nullptr;
    }
}

// Writes what is unflushed before the process ends; a busy disk gets two seconds, not for ever.
void flushBeforeExit(platform::KeyValueStore& store, platform::Clock& clock) {
    // Shared, because a flush still pending when we give up may report after this function returned.
    struct Outcome {
        bool done = false;
        bool ok = false;
    };
    auto outcome = std::make_shared<Outcome>();
    const auto status = store.flush([outcome](bool flushed, const std::string& error) {
        outcome->done = true;
        outcome->ok = flushed;
        if (!flushed) platform::logError("local store flush failed: " + error);
    });
    if (status == platform::KeyValueStore::FlushStatus::Flushed) return;
    for (int attempt = 0; attempt < 100 && !outcome->done; ++attempt) {
        clock.sleepFor(20);
        store.poll();
    }
    if (!outcome->done) platform::logError("local store still busy at exit; the last changes may be lost");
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
    const bool showWindowsDemo = settings.demo == "windows";
    const bool showDisplayDemo = settings.demo.empty() || settings.demo == "display";
    if (!showDisplayDemo && !showWindowsDemo)
        platform::logInfo("--demo " + settings.demo + ": no demo scene of that name yet");

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    std::unique_ptr<platform::KeyValueStore> store = openLocalStore(settings);
    platform::MainLoop loop(*runtime);
    platform::Scheduler scheduler;
    loop.addHook(platform::FramePhase::Input, [&](double) {
        if (stopSignal) runtime->quit();
    });
    loop.addHook(platform::FramePhase::Network, [&](double) {
        if (store) store->poll();
    });
    loop.addHook(platform::FramePhase::Animation, [&](double seconds) { scheduler.advanceTime(seconds); });
    platform::HttpClient http;
    loop.addHook(platform::FramePhase::Network, [&](double) { http.poll(); });
    loop.addHook(platform::FramePhase::Animation,
                 [](double seconds) { orvo::AssetHelperManager::current().advanceTime(seconds); });

    std::unique_ptr<platform::DisplayWindow> display = openDisplay(settings.headless);
    platform::SoundSystem sound;
    sound.init();
    std::unique_ptr<orvo::DisplayDemo> demo;
    std::unique_ptr<orvo::WindowsDemo> windowsDemo;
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
        }
    }
    loop.addHook(platform::FramePhase::Network, [&](double) { sound.poll(); });
    int exitCode = 0;

    runtime->addEventListener(platform::AppRuntime::EXITING, [&](platform::Event&) {
        if (store) flushBeforeExit(*store, runtime->clock());
    });

    std::unique_ptr<platform::Timer> stopTimer;
    // The windows demo takes its own pictures and ends when its tour has; --after still cuts it short.
    const bool wantsScreenshot = !settings.screenshotFile.empty() && !windowsDemo;
    if (windowsDemo) {
        loop.addHook(platform::FramePhase::Draw, [&](double) {
            if (!windowsDemo->finished() || settings.screenshotFile.empty()) return;
            if (windowsDemo->failed()) exitCode = 1;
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
    } else if (settings.headless && !(windowsDemo && !settings.screenshotFile.empty())) {
        runtime->quit();  // nothing to wait for without a window or a time limit
    }

    loop.run(60.0);
    platform::logInfo("farm quits after " + std::to_string(loop.frameCount()) + " frames");
    windowsDemo.reset();
    orvo::UIManager::current().setDisplayWindow(nullptr);
    demo.reset();
    return exitCode;
}
