#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "net/trade/TradeService.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/RenderTexture.h"
#include "platform/media/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/InstalledRuntime.h"
#include "tests/support/StageShot.h"
#include "tests/support/StoredTableFetcher.h"
#include "tests/trade/LoopbackProxy.h"
#include "toolkit/helper/Helper.h"
#include "ui/window/Window.h"

namespace orvo::test {

// One player's device and run: the local store in a folder of its own, the player restored from it,
// and the player's database client, with an HTTP client of its own that goes with it.
struct ScreenPlayer {
    std::string id;
    std::filesystem::path device;
    std::shared_ptr<platform::HttpClient> http;
    std::unique_ptr<LocalStoreManager> store;
    std::unique_ptr<Me> me;
    std::unique_ptr<NetManager> net;

    std::int64_t qty(const std::string& key) const { return me->findQty(key); }
    std::size_t pendingCount() const {
        const nlohmann::json entries = store->data(PendingTrades::STORE_KEY);
        return entries.is_object() ? entries.size() : 0;
    }
};

// The stall, billboard and buying screens of a 1280 x 720 game on the real tables, for two players
// (the seller "sellerA" and the buyer "buyerB", each from a stored farm on a device of its own)
// against one farm-server on loopback, reached through a loopback proxy that can fail requests.
// One player acts at a time, as on its own phone: actAs hands the screens that player and trade
// services made for it. Time moves only with the frames of advance; settle lets the server answer.
class TradeScreenTest : public ::testing::Test {
protected:
    static constexpr const char* SELLER = "sellerA";
    static constexpr const char* BUYER = "buyerB";
    static constexpr double FRAME_SECONDS = 0.02;
    static constexpr int TIMEOUT_MS = 2000;
    static constexpr int PROXY_DELAY_MS = 4000;

    static std::filesystem::path fixture(const std::string& name) {
        return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/tradeui" / name;
    }

    void SetUp() override {
        ASSERT_TRUE(display.isOpen());
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        SuperManager::ticker().start(0);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(),
                                               std::filesystem::path(FARM_SOURCE_DIR) / "content/tables"),
                  "");
        proxy = std::make_unique<LoopbackProxy>(server.baseUrl(), PROXY_DELAY_MS);
        SuperManager::installGameFrame(&frame);
        SuperManager::windowManager().start(frame);
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadScreenArt();
        addPlayer(seller, SELLER, "seller-farm.json");
        addPlayer(buyer, BUYER, "buyer-farm.json");
        actAs(seller);
    }

    void TearDown() override {
        SuperManager::windowManager().stop();
        frame.root->removeChildren(0, -1, true);
        TradeService::install(nullptr);
        for (ScreenPlayer* player : {&seller, &buyer}) drop(*player);
        SuperManager::installGameFrame(nullptr);
        frame.scheduler.purge();
        frame.player = nullptr;
        art.reset();
        proxy.reset();
        DataManager::current().clear();
        UIManager::resetForTests();
        Helper::resetForTests();
        SuperManager::resetForTests();
        processRuntime.restore();
        for (const auto& folder : folders_) std::filesystem::remove_all(folder);
    }

    // A new device holding the stored farm under the id, and the player's first run on it.
    void addPlayer(ScreenPlayer& player, const std::string& id, const std::string& farm) {
        player.id = id;
        player.device = freshFolder();
        {
            std::ifstream in(fixture(farm));
            LocalStoreManager store(GameConfig::SO_KEY, player.device);
            store.data(LocalStoreManager::ID_KEY, id);
            store.setMyID(id);
            store.addAllLog(nlohmann::json::parse(in));
            store.save();
        }
        boot(player);
    }

    // The player's next run on its device: the store opened, the player restored from it.
    void boot(ScreenPlayer& player) {
        player.store = std::make_unique<LocalStoreManager>(GameConfig::SO_KEY, player.device);
        player.store->setMyID(player.id);
        ASSERT_NE(player.store->myLog(), nullptr);
        player.me = std::make_unique<Me>(player.id);
        player.me->setLocalStore(player.store.get());
        player.me->reset(*player.store->myLog());
        player.http = std::make_shared<platform::HttpClient>();
        NetManager::Config config;
        config.database.baseUrl = proxy->baseUrl();
        config.database.secret = server.secret();
        config.database.timeoutMs = TIMEOUT_MS;
        player.net = std::make_unique<NetManager>(player.http, config);
        player.net->setMyIdSource([id = player.id] { return id; });
    }

    // The run ends (its store flushes) and the next one starts from what the device holds.
    void restart(ScreenPlayer& player) {
        const bool acting = frame.player == player.me.get();
        if (acting) {
            SuperManager::windowManager().removeAllWindows();
            TradeService::install(nullptr);
            frame.player = nullptr;
        }
        drop(player);
        boot(player);
        if (acting) actAs(player);
    }

    // The player takes the phone: the screens show that player, with trade services of its own run.
    void actAs(ScreenPlayer& player) {
        SuperManager::windowManager().removeAllWindows();
        TradeService::install(nullptr);
        frame.player = player.me.get();
        TradeService::install(std::make_unique<TradeService>(*player.me, *player.store, *player.net));
    }

    // Frames of 20 ms until the time has passed; each frame first hands over the finished answers.
    void advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += FRAME_SECONDS) {
            for (ScreenPlayer* player : {&seller, &buyer})
                if (player->http) player->http->poll();
            gameClock->advance(static_cast<std::int64_t>(FRAME_SECONDS * 1000));
            frame.advance(FRAME_SECONDS);
        }
    }
    // Waits (in real time, the server being real) until no request is left and the frames that follow
    // the answers have run, so that a window's load and show have ended too.
    void settle() {
        for (int round = 0; round < 200; ++round) {
            bool idle = true;
            for (ScreenPlayer* player : {&seller, &buyer}) {
                if (!player->http) continue;
                ASSERT_TRUE(player->http->runUntilIdle(15000)) << "requests still pending";
                idle = idle && player->http->pendingCount() == 0;
            }
            advance(FRAME_SECONDS);
            if (idle && round > 15) break;
        }
        advance(0.3);
    }

    // Frames until the proxy has met that many faults (the answers before them handed over on the way).
    bool waitForFaults(int count) {
        for (int frameCount = 0; frameCount < 1000; ++frameCount) {
            if (proxy->waitForFaults(count, 10)) return true;
            advance(FRAME_SECONDS);
        }
        return false;
    }

    void tap(const platform::Point& global) {
        frame.touches.injectTouch(0, platform::TouchPhase::Began, global.x, global.y);
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, global.x, global.y);
    }
    // A tap on the middle of the object as it stands on the screen.
    void tapOn(const platform::DisplayObject& object) {
        const auto bounds = object.getBounds(frame.stage.get());
        tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // A finger drawn from the point by (dx, dy), in steps, as a swipe.
    void drag(const platform::Point& from, double dx, double dy = 0) {
        frame.touches.injectTouch(0, platform::TouchPhase::Began, from.x, from.y);
        for (int step = 1; step <= 10; ++step) {
            frame.touches.injectTouch(0, platform::TouchPhase::Moved, from.x + dx * step / 10, from.y + dy * step / 10);
            advance(FRAME_SECONDS);
        }
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, from.x + dx, from.y + dy);
        advance(1);
    }

    template <class W>
    std::shared_ptr<W> topWindowOf() const {
        std::shared_ptr<W> found;
        for (const auto& child : frame.layer->children())
            if (auto window = std::dynamic_pointer_cast<W>(child)) found = window;
        return found;
    }
    int windowCount() const {
        int count = 0;
        for (const auto& child : frame.layer->children()) count += dynamic_cast<Window*>(child.get()) ? 1 : 0;
        return count;
    }
    WindowManager& windows() { return SuperManager::windowManager(); }
    TradeService& trade() { return *TradeService::current(); }

    nlohmann::json node(const std::string& path) { return readNode(server, path); }
    void putNode(const std::string& path, const nlohmann::json& value) { writeNode(server, path, value); }

    // Draws the whole screen as it stands over a grass-green ground and gives the pixels; with a
    // name it is also written beside the build (screenshots/tradeui-<name>.png) for a look.
    platform::BitmapData screenshot(const std::string& name = "") {
        return stageShot(*frame.stage, name.empty() ? std::filesystem::path() : screenshotsFile("tradeui-" + name + ".png"));
    }

    platform::DisplayWindow display{
        platform::DisplayOptions{platform::DisplayMode::Headless, "trade screens", 64, 64, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
    ToolkitTestFrame frame;
    FarmServerProcess server;
    std::unique_ptr<LoopbackProxy> proxy;
    std::unique_ptr<GeneratedArt> art;
    ScreenPlayer seller;
    ScreenPlayer buyer;

private:
    std::filesystem::path freshFolder() {
        static std::atomic<int> counter{0};
        auto folder = std::filesystem::temp_directory_path() /
                      ("farm-tradeui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        folders_.push_back(folder);
        return folder;
    }
    // Every request of the run answered or failed, then the run's objects go, the client last.
    static void drop(ScreenPlayer& player) {
        if (player.http) player.http->runUntilIdle(15000);
        player.net.reset();
        player.me.reset();
        player.store.reset();
        player.http.reset();
    }

    std::vector<std::filesystem::path> folders_;
};

}  // namespace orvo::test
