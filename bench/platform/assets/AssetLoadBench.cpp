// Loads the whole generated asset tree headless, as the game does at start-up, and reports the time
// of one full load and the process's peak memory with every atlas, font and skeleton in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/DisplayWindow.h"

namespace {

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void loadEveryGeneratedAsset(benchmark::State& state) {
    const std::filesystem::path assets = std::filesystem::path(FARM_BINARY_DIR) / "assets";
    if (!std::filesystem::exists(assets)) {
        state.SkipWithError("the generated assets are missing: build the assets target first");
        return;
    }
    platform::DisplayWindow window(platform::DisplayOptions{});
    int errors = 0;
    for (auto _ : state) {
        auto manager = std::make_unique<platform::AssetManager>();
        manager->setFilesPerFrame(1000);
        manager->setOnError([&errors](const std::string&, const std::string&) { ++errors; });
        manager->enqueue(assets.string());
        bool done = false;
        manager->loadQueue({}, [&done] { done = true; });
        while (!done) manager->advanceTime(1.0 / 60.0);
        benchmark::DoNotOptimize(manager->getTextureAtlas("icon"));
    }
    state.counters["peak_MB"] = peakResidentMegabytes();
    state.counters["load_errors"] = errors;
}
BENCHMARK(loadEveryGeneratedAsset)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
