// farm-server under load from wrk over loopback: reads and durable writes of a one-number leaf, a
// 2 KB player record and a 200 KB farm, each at 1, 8, 32 and 128 keep-alive connections, cycling
// over 50 keys. Each figure is one wrk run; requests_per_s counts answered requests, and errors
// (connect, read, time-out, non-2xx) must stay 0. FARM_LOAD_SECONDS sets a run's length (default 4).
#include "WrkRun.h"

#include "tests/support/FarmServerProcess.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int keyCount = 50;
constexpr std::size_t recordBytes = 2 * 1024;
constexpr std::size_t farmBytes = 200 * 1024;

enum Shape { leaf, record, farm };
constexpr std::array<const char*, 3> shapeNames = {"leaf", "record_2KB", "farm_200KB"};

FarmServerProcess& sharedServer() {
    static FarmServerProcess server;
    return server;
}

int runSeconds() {
    const char* text = std::getenv("FARM_LOAD_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 4;
}

// Map blocks as the game keeps them, until the value's text reaches `bytes`.
nlohmann::json blocksOf(std::size_t bytes) {
    nlohmann::json blocks = nlohmann::json::array();
    for (int i = 0; blocks.dump().size() < bytes; ++i) {
        blocks.push_back({{"key", "13_" + std::to_string(i % 40)}, {"x", i % 64}, {"y", i / 64}, {"state", i % 3}, {"time", 1798300000 + i}});
    }
    return blocks;
}

std::string playerRecord() {
    const nlohmann::json game = {{"myInfo", {{"lv", 12}, {"coin", 45000}, {"name", "농부"}}}, {"blocks", blocksOf(recordBytes - 200)}};
    return nlohmann::json{{"json", game}, {"startTime", 1798300000123}}.dump();
}

std::string farmValue() {
    return nlohmann::json{{"blocks", blocksOf(farmBytes)}, {"owner", "bench"}}.dump();
}

std::string nodePath(Shape shape, int key) {
    switch (shape) {
        case leaf:
            return "/players/bench" + std::to_string(key) + "/startTime.json";
        case record:
            return "/players/bench" + std::to_string(key) + ".json";
        case farm:
            return "/farms/bench" + std::to_string(key) + ".json";
    }
    return "";
}

std::string bodyOf(Shape shape) {
    switch (shape) {
        case leaf:
            return "1798300000456";
        case record:
            return playerRecord();
        case farm:
            return farmValue();
    }
    return "";
}

WrkRequestSet requestsFor(const std::string& method, Shape shape) {
    FarmServerProcess& server = sharedServer();
    WrkRequestSet requests{method, {}, method == "PUT" ? bodyOf(shape) : ""};
    for (int key = 0; key < keyCount; ++key) {
        requests.targets.push_back(nodePath(shape, key) + "?auth=" + server.secret());
    }
    return requests;
}

// Every node the reads ask for exists, so a read answers the whole value.
void seedOnce() {
    static const bool seeded = [] {
        FarmServerProcess& server = sharedServer();
        httplib::Client client(server.baseUrl());
        client.set_keep_alive(true);
        for (const Shape shape : {record, farm}) {
            const std::string body = bodyOf(shape);
            for (int key = 0; key < keyCount; ++key) {
                client.Put((nodePath(shape, key) + "?auth=" + server.secret()).c_str(), body, "application/json");
            }
        }
        return true;
    }();
    (void)seeded;
}

void load(benchmark::State& state, const std::string& method) {
    const auto shape = static_cast<Shape>(state.range(0));
    const int connections = static_cast<int>(state.range(1));
    seedOnce();
    const WrkRun wrk(sharedServer().baseUrl(), requestsFor(method, shape));
    for (auto _ : state) {
        const WrkResult result = wrk.run(connections, runSeconds());
        if (!result.ran) {
            state.SkipWithError(result.failure.c_str());
            return;
        }
        state.SetIterationTime(result.seconds);
        state.counters["requests_per_s"] = result.requestsPerSecond();
        state.counters["p50_us"] = result.p50Us;
        state.counters["p90_us"] = result.p90Us;
        state.counters["p99_us"] = result.p99Us;
        state.counters["max_us"] = result.maxUs;
        state.counters["errors"] = static_cast<double>(result.errors);
    }
    state.SetLabel(std::string(shapeNames[shape]) + ", " + std::to_string(connections) + " connections");
}

void readLoad(benchmark::State& state) {
    load(state, "GET");
}

// A PUT is answered only after its commit, so this is the durable write rate.
void writeLoad(benchmark::State& state) {
    load(state, "PUT");
}

// Arguments: the shape (0 leaf, 1 record, 2 farm) and the number of connections.
void loadCases(benchmark::internal::Benchmark* bench) {
    bench->ArgsProduct({{leaf, record, farm}, {1, 8, 32, 128}})->ArgNames({"shape", "connections"});
    bench->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

}  // namespace

BENCHMARK(readLoad)->Apply(loadCases);
BENCHMARK(writeLoad)->Apply(loadCases);
