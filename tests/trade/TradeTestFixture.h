#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "conf/GameConfig.h"
#include "log/Me.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "net/trade/TradeService.h"
#include "platform/net/HttpClient.h"
#include "tests/player/test_player_core_fixture.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/trade/LoopbackProxy.h"

namespace orvo::test {

// One player's device and run: the local store in its own folder, the player restored from it, the
// database client and the trade services. A kill drops the run without letting it write anything
// more, and the next run starts from what the device holds.
struct TradePlayer {
    std::string id;
    std::string fixture;
    std::filesystem::path device;
    std::unique_ptr<LocalStoreManager> store;
    std::unique_ptr<Me> me;
    std::unique_ptr<NetManager> net;
    std::unique_ptr<TradeService> trade;

    TradeService& service() { return *trade; }
    std::int64_t qty(const std::string& key) const { return me->findQty(key); }
    std::size_t pendingCount() const {
        const nlohmann::json entries = store->data(PendingTrades::STORE_KEY);
        return entries.is_object() ? entries.size() : 0;
    }
};

// Two (or three) players on one farm-server, all on the manual game clock, talking to the server
// directly or through a loopback proxy.
class TradeTest : public GameClockTest {
protected:
    static constexpr int kTimeoutMs = 1500;
    static constexpr int kDelayMs = 3000;

    void SetUp() override {
        GameClockTest::SetUp();
        loadPlayerTables();
    }
    void TearDown() override {
        for (TradePlayer* player : {&seller, &buyer, &rival}) drop(*player);
        GameClockTest::TearDown();
        for (const auto& folder : folders_) std::filesystem::remove_all(folder);
    }

    static nlohmann::json readFixture(const std::string& name) {
        std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/trade/" + name);
        return nlohmann::json::parse(in);
    }

    std::filesystem::path freshFolder() {
        static std::atomic<int> counter{0};
        auto folder = std::filesystem::temp_directory_path() /
                      ("farm-trade-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        folders_.push_back(folder);
        return folder;
    }

    // A new device holding the fixture's farm under the id, and the player's first run on it.
    void setUpPlayer(TradePlayer& player, const std::string& id, const std::string& fixture, const std::string& baseUrl) {
        player.id = id;
        player.fixture = fixture;
        player.device = freshFolder();
        {
            LocalStoreManager store(GameConfig::SO_KEY, player.device);
            store.data(LocalStoreManager::ID_KEY, id);
            store.setMyID(id);
            store.addAllLog(readFixture(fixture));
            store.save();
        }
        boot(player, baseUrl);
    }

    // A run of the game on the player's device: the store opened, the player restored from it.
    void boot(TradePlayer& player, const std::string& baseUrl) {
        player.store = std::make_unique<LocalStoreManager>(GameConfig::SO_KEY, player.device);
        player.store->setMyID(player.id);
        ASSERT_NE(player.store->myLog(), nullptr);
        player.me = std::make_unique<Me>(player.id);
        player.me->setLocalStore(player.store.get());
        player.me->reset(*player.store->myLog());
        NetManager::Config config;
        config.database.baseUrl = baseUrl;
        config.database.secret = server.secret();
        config.database.timeoutMs = timeoutMs;
        player.net = std::make_unique<NetManager>(http, config);
        player.net->setMyIdSource([id = player.id] { return id; });
        player.trade = std::make_unique<TradeService>(*player.me, *player.store, *player.net);
    }

    // The process dies: what the device holds is what was flushed. The next run starts from a copy of
    // the device's files taken now, so nothing the dying run does afterwards reaches it.
    void kill(TradePlayer& player, const std::string& baseUrl) {
        const auto copy = freshFolder();
        for (const auto& file : std::filesystem::directory_iterator(player.device)) {
            std::filesystem::copy(file.path(), copy / file.path().filename());
        }
        drop(player);
        player.device = copy;
        boot(player, baseUrl);
    }

    // The run ends normally (its store closes and flushes), and the next run starts on the device.
    void restart(TradePlayer& player, const std::string& baseUrl) {
        drop(player);
        boot(player, baseUrl);
    }

    static void drop(TradePlayer& player) {
        player.trade.reset();
        player.net.reset();
        player.me.reset();
        player.store.reset();
    }

    void drain() { ASSERT_TRUE(http->runUntilIdle(15000)) << "requests still pending"; }
    // Moves the client until done() holds (10 s at most).
    template <class Done>
    void pumpUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            http->runUntilIdle(5);
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the trade never got there";
        }
    }
    void advanceSeconds(std::int64_t seconds) { clock->advance(seconds * 1000); }

    nlohmann::json node(const std::string& path) { return readNode(server, path); }
    void putNode(const std::string& path, const nlohmann::json& value) { writeNode(server, path, value); }

    // Posts and waits; the posted listing, or nullptr.
    SellingLogPtr postNow(TradePlayer& player, const std::string& itemKey, std::int64_t qty, std::int64_t unitPrice) {
        SellingLogPtr posted;
        player.service().myStall().post(itemKey, qty, unitPrice, [&](const SellingLogPtr& l) { posted = l; }, {});
        drain();
        return posted;
    }
    // The stall's listings once its opening answered (other requests may still be on their way).
    SellingLogList openStallOf(TradePlayer& visitor, const std::string& sellerId) {
        SellingLogList shown;
        bool ended = false;
        visitor.service().purchases().open(
            sellerId, [&](const SellingLogList& l) { shown = l, ended = true; }, [&](const TradeProblem&) { ended = true; });
        pumpUntil([&] { return ended; });
        return shown;
    }
    SellingLogList openOwnStall(TradePlayer& player) {
        SellingLogList shown;
        bool ended = false;
        player.service().myStall().open([&](const SellingLogList& l) { shown = l, ended = true; },
                                        [&](const TradeProblem&) { ended = true; });
        pumpUntil([&] { return ended; });
        return shown;
    }

    // The client's HTTP time-out; tests that hold requests at a proxy wait longer.
    int timeoutMs = kTimeoutMs;
    FarmServerProcess server;
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    TradePlayer seller;
    TradePlayer buyer;
    TradePlayer rival;

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace orvo::test
