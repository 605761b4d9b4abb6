#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/PlayerNotice.h"
#include "app/QuenbyAOS.h"
#include "app/SuperManager.h"
#include "demo/DemoApp.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "toolkit/asset/AssetFolder.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int) { stopSignal = 1; }

// The one local store of the run, where the game keeps the player. Without it the game still runs,
// but nothing it does is kept, so the player is told; the file that could not be read is left as
// it was.
orvo::LocalStoreManager& openLocalStore(const orvo::AppSettings& settings) {
    orvo::LocalStoreManager& store = orvo::SuperManager::localStoreManager();
    if (store.isPersistent()) {
        platform::logInfo("local store in " + settings.dataFolder().string());
    } else {
        orvo::PlayerNotice::tell(orvo::LocalStoreManager::OPEN_FAILED_NOTICE);
    }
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
    orvo::AssetFolder::setPath(assetFolder(settings, argv[0]).string());
    platform::logInfo("assets " + orvo::AssetFolder::path());

    // Each ends the run like a quit, so the store is flushed on the way out.
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, onStopSignal);

    orvo::LocalStoreManager& store = openLocalStore(settings);
    std::unique_ptr<orvo::Orvo> app;
    if (settings.demo.empty()) {
        app = std::make_unique<orvo::QuenbyAOS>(settings, runtime);
    } else {
        app = std::make_unique<orvo::DemoApp>(settings, runtime, FARM_DEMO_LEVEL30_FARM, FARM_DEMO_PANELS_FARM,
                                                   FARM_DEMO_PRODUCTION_FARM, FARM_DEMO_TRADE_MARKET);
    }
    app->start();
    app->loop().addHook(platform::FramePhase::Input, [&runtime](double) {
        if (stopSignal) runtime->quit();
    });
    // Every way out (quit, window close, a stop signal) ends the loop, which sends this once: after the
    // game has saved on its own exit event.
    runtime->addEventListener(platform::AppRuntime::EXITING,
                              [&](platform::Event&) { store.saveBeforeExit(runtime->clock()); });
    return app->run();
}
