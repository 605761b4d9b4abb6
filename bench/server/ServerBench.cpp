// Durable writes and reads of a 20 KB player record over 8 loopback keep-alive connections, and
// the server's peak resident memory.
#include "tests/support/FarmServerProcess.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int connections = 8;
constexpr std::size_t recordBytes = 20 * 1024;

// The process starts on the first call and lives until the program ends. Initialization of a
// function's static is thread-safe, so eight benchmark threads calling at once still get one
// server. Patches and reads share it, so its peak memory covers whatever ran on it before.
FarmServerProcess& sharedServer() {
    static FarmServerProcess server;
    return server;
}

// The same server syncing the log at every commit, for the power-cut-safe figure.
FarmServerProcess& fullSyncServer() {
    static FarmServerProcess server([] {
        FarmServerOptions options;
        options.extraArgs = {"--sync", "full"};
        return options;
    }());
    return server;
}

// A saved game of about 20 KB: map blocks as the game keeps them.
nlohmann::json playerRecordGame() {
    nlohmann::json game = {{"myInfo", {{"lv", 12}, {"coin", 45000}, {"name", "농부"}}}, {"blocks", nlohmann::json::array()}};
    // The whole game is serialized again on each pass to measure it, and the loop stops at the
    // first size of 20,480 bytes or more, so the record overshoots by less than one block. Block
    // 85, for example, has key "13_5", x 21, y 1 and state 1.
    for (int i = 0; game.dump().size() < recordBytes; ++i) {
        game["blocks"].push_back({{"key", "13_" + std::to_string(i % 40)}, {"x", i % 64}, {"y", i / 64}, {"state", i % 3}, {"time", 1798300000 + i}});
    }
    return game;
}

// Each benchmark thread makes its own client, so the number of threads is also the number of
// connections. Keep-alive leaves the cost of connecting out of all requests but the first.
std::unique_ptr<httplib::Client> connect(FarmServerProcess& server) {
    auto client = std::make_unique<httplib::Client>(server.baseUrl());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(30, 0);
    return client;
}

// Reads the kernel's high-water mark of resident memory from /proc, so it works on Linux only. A
// line with 51200 kB gives 50. If the file can't be opened or has no such line, the result is -1.
double serverPeakMegabytes(FarmServerProcess& server) {
    std::ifstream status("/proc/" + std::to_string(server.pid()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // stod skips the blanks after the colon and stops at the unit, so the number needs no
            // further trimming.
            return std::stod(line.substr(6)) / 1024.0;  // the line is in kB
        }
    }
    return -1;
}

std::string playerPath(FarmServerProcess& server, int player) {
    return "/players/bench" + std::to_string(player) + ".json?auth=" + server.secret();
}

void patchRecord(benchmark::State& state, FarmServerProcess& server) {
    // The thread index picks the player, so the threads write to different records and don't
    // overwrite each other's.
    const int player = state.thread_index();
    auto client = connect(server);
    // The body is built once ahead of the loop, which keeps its repeated serialization out of the
    // measured time. The ".sv" object asks the database to fill in its own clock, as in the
    // Firebase REST API.
    const std::string body = nlohmann::json{{"json", playerRecordGame()}, {"startTime", {{".sv", "timestamp"}}}}.dump();
    // The request goes out as a POST, and this header tells the server to treat it as a PATCH,
    // which changes the named children and keeps the others.
    const httplib::Headers headers = {{"X-HTTP-Method-Override", "PATCH"}};
    std::int64_t failures = 0;
    for (auto _ : state) {
        const auto result = client->Post(playerPath(server, player).c_str(), headers, body, "application/json");
        // A missing answer counts as a failure just like a status other than 200. The loop goes
        // on, so failures show up in the counter rather than ending the run.
        failures += !result || result->status != 200;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["record_bytes"] = static_cast<double>(body.size());
    // The library adds up a plain counter over all threads, so only one thread may report the
    // server's memory; eight of them would show eight times the value.
    if (state.thread_index() == 0) {
        state.counters["server_peak_MB"] = serverPeakMegabytes(server);
    }
}

void recordPatch(benchmark::State& state) {
    patchRecord(state, sharedServer());
}

void recordPatchFullSync(benchmark::State& state) {
    patchRecord(state, fullSyncServer());
}

void recordGet(benchmark::State& state) {
    FarmServerProcess& server = sharedServer();
    const int player = state.thread_index();
    auto client = connect(server);
    const std::string body = nlohmann::json{{"json", playerRecordGame()}, {"startTime", 1}}.dump();
    // The record is stored before the loop, so that each timed GET has something to read.
    client->Put(playerPath(server, player).c_str(), body, "application/json");
    std::int64_t failures = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const auto result = client->Get(playerPath(server, player).c_str());
        failures += !result || result->status != 200;
        // The size is taken only when an answer arrived, as result can't be dereferenced
        // otherwise.
        bytes += result ? static_cast<std::int64_t>(result->body.size()) : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
    state.counters["failures"] = static_cast<double>(failures);
    if (state.thread_index() == 0) {
        state.counters["server_peak_MB"] = serverPeakMegabytes(server);
    }
}

}  // namespace

// items_per_second is acknowledged PATCHes (or GETs) per second over all 8 connections.
BENCHMARK(recordPatch)->Threads(connections)->UseRealTime()->MinTime(3.0);
// Wall-clock time is used because the work happens in the server's process, where the CPU time of
// the benchmark's own threads would not show it.
BENCHMARK(recordGet)->Threads(connections)->UseRealTime()->MinTime(3.0);
BENCHMARK(recordPatchFullSync)->Threads(connections)->UseRealTime()->MinTime(3.0);
