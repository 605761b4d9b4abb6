// AMF3 writing and reading of a 1,000-row definition table, the size of the largest table a
// developer tool sends or receives in one call; the target is under 5 ms each way.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfValue.h"

namespace {

// Map-preset rows as the game writes them: numbers and Korean texts, the same ten members each.
nlohmann::json tableOfRows(int rows) {
    nlohmann::json table = nlohmann::json::array();
    for (int id = 1; id <= rows; ++id) {
        table.push_back({{"id", id}, {"name", "배치 " + std::to_string(id)}, {"ava", 1}, {"stringID", 100 + id % 50},
                         {"blockKey", "13_" + std::to_string(id % 40)}, {"gridX", id % 64}, {"gridY", id / 64},
                         {"scaleX", 1.5}, {"dirX", id % 2 == 0 ? 1 : -1}, {"lv", id % 30}});
    }
    return table;
}

void BM_EncodeThousandRows(benchmark::State& state) {
    const platform::AmfValue table = platform::AmfValue::fromJson(tableOfRows(1000));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = platform::Amf3Writer::encode(table);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeThousandRows)->Unit(benchmark::kMillisecond);

void BM_DecodeThousandRows(benchmark::State& state) {
    const std::string encoded = platform::Amf3Writer::encode(platform::AmfValue::fromJson(tableOfRows(1000)));
    for (auto _ : state) {
        platform::AmfValue decoded = platform::Amf3Reader::decode(encoded);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeThousandRows)->Unit(benchmark::kMillisecond);

// What the game does with an answer: read it and turn it into JSON.
void BM_DecodeThousandRowsToJson(benchmark::State& state) {
    const std::string encoded = platform::Amf3Writer::encode(platform::AmfValue::fromJson(tableOfRows(1000)));
    for (auto _ : state) {
        nlohmann::json json = platform::Amf3Reader::decode(encoded).toJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_DecodeThousandRowsToJson)->Unit(benchmark::kMillisecond);

}  // namespace
