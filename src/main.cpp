#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"
#include "platform/store/KeyValueStore.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int) { stopSignal = 1; }

// The local store is where the game keeps the player; without it the game still runs, but
// nothing it does survives, so the failure is logged loudly.
std::unique_ptr<platform::KeyValueStore> openLocalStore(const orvo::AppSettings& settings) {
    try {
        const auto folder = platform::KeyValueStore::defaultDataDir(settings.dataDir);
        auto store = platform::KeyValueStore::open(orvo::AppInfo::STORE_NAME, folder);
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
    const orvo::AppSettings& settings = *loaded.settings;

    platform::setVerboseLogging(settings.developer);
    auto runtime = std::make_shared<platform::AppRuntime>();
    runtime->setDeveloperBuild(settings.developer);
    runtime->setApplicationInfo(orvo::AppInfo::VERSION, orvo::AppInfo::LABEL);
    platform::AppRuntime::setCurrent(runtime);
    platform::logInfo("farm " + runtime->applicationVersion() + " on " + runtime->operatingSystem() +
                      ", settings " + settings.describe().dump());
    if (!settings.screenshotFile.empty()) {
        platform::logInfo("--screenshot " + settings.screenshotFile.string() + ": no display yet, nothing is drawn");
    }
    if (!settings.demo.empty()) platform::logInfo("--demo " + settings.demo + ": no demo scene of that name yet");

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

    runtime->addEventListener(platform::AppRuntime::EXITING, [&](platform::Event&) {
        if (store) flushBeforeExit(*store, runtime->clock());
    });

    std::unique_ptr<platform::Timer> stopTimer;
    if (settings.afterSeconds) {
        const auto afterMs = std::max<std::int64_t>(1, std::llround(*settings.afterSeconds * 1000.0));
        stopTimer = std::make_unique<platform::Timer>(afterMs, 1, *runtime);
        stopTimer->addEventListener(platform::Timer::TIMER, [&](platform::Event&) { runtime->quit(); });
        stopTimer->start();
    } else if (settings.headless) {
        runtime->quit();  // nothing to wait for without a window or a time limit
    }

    loop.run(60.0);
    platform::logInfo("farm quits after " + std::to_string(loop.frameCount()) + " frames");
    return 0;
}
