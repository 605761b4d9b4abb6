// The saves of a level-30 farm (about 300 placed objects, every logger filled): writing the saved
// game and flushing it to the local store happens at every level-up and tutorial end, and reading it
// back at every start, so both must stay well inside one frame's budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/SuperManager.h"
#include "conf/GameConfig.h"
#include "log/Me.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"

namespace {

nlohmann::json levelThirtyFarm() {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/core/level30-farm.json");
    return nlohmann::json::parse(in);
}

std::filesystem::path freshStoreDir() {
    auto dir = std::filesystem::temp_directory_path() / ("farm-player-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

void BM_SaveWholeGameAndFlush(benchmark::State& state) {
    const auto dir = freshStoreDir();
    {
        orvo::LocalStoreManager store(orvo::GameConfig::SO_KEY, dir);
        store.setMyID("p1");
        orvo::Me me("p1");
        me.setLocalStore(&store);
        me.reset(levelThirtyFarm());
        for (auto _ : state) {
            me.saveOnLocalStore();
            store.save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWholeGameAndFlush)->Unit(benchmark::kMillisecond);

void BM_RestoreSavedGame(benchmark::State& state) {
    const nlohmann::json saved = levelThirtyFarm();
    for (auto _ : state) {
        orvo::Me me("p1");
        me.reset(saved);
        benchmark::DoNotOptimize(me.siloQty());
    }
}
BENCHMARK(BM_RestoreSavedGame)->Unit(benchmark::kMillisecond);

}  // namespace
