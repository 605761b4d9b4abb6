// The trade's database work on loopback: conditional purchases (a read with the listing's ETag, then
// the PUT with if-match that marks it sold) by 8 buyers at once, and the billboard's read of 1,000
// adverts built into AdverLog records.
#include "tests/support/FarmServerProcess.h"
#include "tests/support/StoredTableFetcher.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "log/AdverLog.h"
#include "log/Me.h"
#include "log/SellingLog.h"
#include "net/NetManager.h"
#include "platform/net/HttpClient.h"

namespace {

using nlohmann::json;

constexpr int kBuyers = 8;
constexpr int kAdverts = 1000;

FarmServerProcess& sharedServer() {
    static FarmServerProcess server;
    return server;
}

// Looks for one known key first, so a second benchmark or a repeated call finds the tables in
// place and loads nothing. This lets the billboard benchmarks run alone or in either order.
void loadTables() {
    using namespace orvo;
    if (!DataManager::current().getDataByKey("19_1")) {
        StoredTableFetcher fetcher(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/core/tables");
        DataLoader loader(fetcher, "", DataManager::current(), DataClassRegistry::standard());
        loader.start({}, [] {}, [](const std::string&) {});
        fetcher.deliverAll();
    }
}

// Every NetManager made here has its own configuration but uses the HttpClient it is given, so one
// runUntilIdle on that client drives the requests of all buyers.
std::unique_ptr<orvo::NetManager> client(const std::shared_ptr<platform::HttpClient>& http) {
    orvo::NetManager::Config config;
    config.database.baseUrl = sharedServer().baseUrl();
    config.database.secret = sharedServer().secret();
    return std::make_unique<orvo::NetManager>(http, config);
}

// Keys built by appending (GCC 12 warns falsely on "literal" + std::string in this file).
std::string joined(const char* first, int a, const char* second = "", int b = -1) {
    std::string text(first);
    text += std::to_string(a);
    text += second;
    if (b >= 0) text += std::to_string(b);
    return text;
}

// Each iteration: 8 buyers each buy one listing of their own, all at once, through the game's client.
void BM_ConditionalPurchasesBy8Buyers(benchmark::State& state) {
    FarmServerProcess& server = sharedServer();
    auto http = std::make_shared<platform::HttpClient>();
    std::vector<std::unique_ptr<orvo::NetManager>> buyers;
    for (int i = 0; i < kBuyers; ++i) buyers.push_back(client(http));
    httplib::Client setup(server.baseUrl());
    int round = 0;
    std::int64_t sold = 0;
    for (auto _ : state) {
        // New listings are put up outside the timing. The PUT replaces the seller's whole folder,
        // so each round meets exactly eight listings, and the round number in the keys keeps them
        // apart from those already sold.
        state.PauseTiming();
        json folder = json::object();
        for (int i = 0; i < kBuyers; ++i) {
            folder[joined("r", round, "b", i)] =
                json{{"itemKey", "19_1"}, {"qty", 3}, {"startTime", round}, {"coin", 30}};
        }
        setup.Put("/sellingLogs/benchSeller.json?auth=" + server.secret(), folder.dump(), "application/json");
        state.ResumeTiming();
        // The loop only issues the eight reads. Each purchase is sent from the callback of its own
        // read, so the reads and writes of different buyers can overlap.
        for (int i = 0; i < kBuyers; ++i) {
            const std::string key = joined("r", round, "b", i);
            orvo::NetManager& net = *buyers[static_cast<std::size_t>(i)];
            const std::string buyerId = joined("buyer", i);
            net.getSellingLogWithETag(
                [&net, &sold, key, buyerId](const json& record, const std::string& etag) {
                    const auto listing = orvo::SellingLog::fromRecord(key, "benchSeller", record);
                    // Only a successful write raises sold. The error handler is left empty, since
                    // a refused purchase shows as a shortfall in the total after the loop.
                    net.sellSellingLog([&sold](const json&, const std::string&) { ++sold; }, {}, *listing, buyerId, etag);
                },
                {}, "benchSeller", key);
        }
        // Has to wait for both steps, as the writes don't exist yet when this call begins. It
        // stays inside the timed part because the requests are carried out here.
        http->runUntilIdle(30000);
        ++round;
    }
    // round has counted the finished iterations, so 250 of them must give 2,000 sales.
    if (sold != static_cast<std::int64_t>(round) * kBuyers) state.SkipWithError("a purchase was not written");
    state.SetItemsProcessed(sold);
}
BENCHMARK(BM_ConditionalPurchasesBy8Buyers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(250);

// Every advert has five offers with quantities 1 to 5. Advert 7 gets the offer keys "-Nkey7x0" to
// "-Nkey7x4" and the end time 1007, so no two adverts are alike.
json advertRecord(int i) {
    json sellings = json::object();
    for (int s = 0; s < 5; ++s) sellings[joined("-Nkey", i, "x", s)] = {{"k", "19_1"}, {"q", s + 1}};
    return json{{"name", joined("목장 ", i)}, {"intro", joined("신선한 달걀과 우유를 싸게 팝니다 ", i)},
                {"endTime", 1000 + i}, {"sellings", sellings}};
}

void storeAdverts() {
    // The library may call a benchmark function several times while it looks for a suitable number
    // of iterations. The flag keeps the 1,000 PUTs to the first call.
    static bool stored = false;
    if (stored) return;
    FarmServerProcess& server = sharedServer();
    httplib::Client setup(server.baseUrl());
    setup.set_keep_alive(true);
    for (int i = 0; i < kAdverts; ++i) {
        setup.Put(joined("/adverLogs/player", i, ".json?auth=") + server.secret(), advertRecord(i).dump(),
                  "application/json");
    }
    stored = true;
}

// The billboard's opening as the game does it: GET "/adverLogs.json" and the AdverLog list built.
void BM_BillboardReadAndBuild1000Adverts(benchmark::State& state) {
    loadTables();
    storeAdverts();
    auto http = std::make_shared<platform::HttpClient>();
    auto net = client(http);
    orvo::Me me("benchReader");
    for (auto _ : state) {
        // The records end up in me, which is reused by all iterations. The count is compared for
        // equality below, so each read has to replace the former list and not add to it.
        net->getAdverLogs({}, {}, me);
        http->runUntilIdle(30000);
        if (me.adverLogs().size() != kAdverts) state.SkipWithError("the board lacks adverts");
    }
    state.counters["adverts"] = static_cast<double>(me.adverLogs().size());
}
BENCHMARK(BM_BillboardReadAndBuild1000Adverts)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of the opening after the answer arrived: 1,000 records checked and built.
void BM_BillboardBuild1000Adverts(benchmark::State& state) {
    loadTables();
    json folder = json::object();
    // The folder is put together once, outside the loop, so that only the building of the records
    // is measured.
    for (int i = 0; i < kAdverts; ++i) folder[joined("player", i)] = advertRecord(i);
    for (auto _ : state) {
        // The list is created and destroyed within the iteration, so allocating and freeing the
        // records is part of the result.
        orvo::AdverLogList adverts;
        adverts.reserve(kAdverts);
        for (const auto& [key, record] : folder.items()) adverts.push_back(orvo::AdverLog::fromRecord(key, record));
        // Keeps the compiler from dropping the list as unused and the work with it.
        benchmark::DoNotOptimize(adverts);
    }
}
// CPU time is the right measure here, unlike in the two benchmarks above, because nothing waits
// for a server.
BENCHMARK(BM_BillboardBuild1000Adverts)->Unit(benchmark::kMillisecond);

}  // namespace
