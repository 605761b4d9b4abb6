#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A saved game of about 200 KB: many small records with the short keys the game writes.
json savedGameOfAbout200Kb() {
    json records = json::array();
    for (int i = 0; records.dump().size() < 200 * 1024; ++i) {
        records.push_back({{"k", "13_" + std::to_string(i % 97)}, {"q", i}, {"s", 1425135600 + i}, {"d", i % 7},
                           {"c", json::array({{{"k", "18_2"}, {"q", -i}}})}});
    }
    return {{"fieldLog", records}, {"myInfo", {{"nick", "농부"}, {"level", 12}}}};
}

json bigText() { return std::string(200 * 1024, 'x'); }

// One flush of the whole saved game under one key, changed before each flush as the game does.
template <json (*makeImage)()>
void flushOfA200KbImage(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "kvstore-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        auto store = platform::KeyValueStore::open("orvo", folder);
        auto saved = json{{"myInfo", {{"level", 0}}}, {"rest", makeImage()}};
        const auto bytes = saved.dump().size();
        int level = 0;
        for (auto _ : state) {
            state.PauseTiming();
            saved["myInfo"]["level"] = ++level;
            store->set("p1", saved);  // replacing the old tree is the game's write, not the flush
            state.ResumeTiming();
            if (store->flush() != platform::KeyValueStore::FlushStatus::Flushed) state.SkipWithError("flush pending");
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
        state.counters["image_bytes"] = static_cast<double>(bytes);
    }
    fs::remove_all(folder);
}
BENCHMARK(flushOfA200KbImage<savedGameOfAbout200Kb>)->Unit(benchmark::kMillisecond);
BENCHMARK(flushOfA200KbImage<bigText>)->Unit(benchmark::kMillisecond);

}  // namespace
