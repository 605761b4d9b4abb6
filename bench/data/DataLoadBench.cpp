// Loading the game's whole content from a farm-server on loopback, from the first request (the
// descriptor file) to the end of the linking and finishing steps, as the start-up screen does it.
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "data/meta/Level.h"
#include "data/meta/Quest.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FarmServerProcess.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The function-local static starts the server on the first call and keeps it until the program
// exits, so later runs of the benchmark function reuse it.
FarmServerProcess& sharedServer() {
    static FarmServerProcess server;
    return server;
}

void BM_LoadWholeContentOverLoopback(benchmark::State& state) {
    FarmServerProcess& server = sharedServer();
    orvo::DataManager& manager = orvo::DataManager::current();
    platform::HttpClient client;
    orvo::HttpTableFetcher fetcher(client);
    // Client, fetcher and loader are built once before the timed loop, so an iteration measures
    // only a load; the same loader is started again each time.
    orvo::DataLoader loader(fetcher, server.baseUrl() + "/0.1/json/", manager, orvo::DataClassRegistry::standard());
    for (auto _ : state) {
        bool ended = false;
        bool completed = false;
        // Both callbacks set ended, so a failed load also leaves the wait below; completed stays
        // false then. They capture this iteration's locals by reference, so the wait must finish
        // before the scope closes.
        loader.start({}, [&] { ended = completed = true; }, [&](const std::string&) { ended = true; });
        while (!ended) client.runUntilIdle(1000);
        if (!completed) {
            state.SkipWithError("the content did not load");
            return;
        }
    }
    // Counted after timing, from what the last iteration left in the manager, so it has to precede
    // the clear.
    std::size_t rows = 0;
    for (const auto& def : manager.dataDefs()) rows += def->all().size();
    state.counters["tables"] = static_cast<double>(manager.dataDefs().size());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["levels"] = static_cast<double>(manager.getAllDataAs<orvo::Level>().size());
    state.counters["quests"] = static_cast<double>(manager.getAllDataAs<orvo::Quest>().size());
    manager.clear();
}
BENCHMARK(BM_LoadWholeContentOverLoopback)->Unit(benchmark::kMillisecond);

}  // namespace
