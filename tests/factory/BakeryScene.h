#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FarmGrid.h"
#include "ToolkitTestFrame.h"
#include "WindowTestTools.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/object/FactoryLog.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/FactoryView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/StoredFarm.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/asset/AssetFolder.h"
#include "ui/symbol/MapGainSymbol.h"

namespace orvo::test {

inline const std::filesystem::path kFactoryFixtures = std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/factory";

// The stored bakery farm on the manual clock at game second 10000: the fixture tables (the bakery's
// recipes, among them a toast made at once, and at most 4 queue slots) and the stored saved game of
// a level-6 player with 31 diamonds and 3 coupons, whose bakery "m_5" has 2 slots and a bread job
// running until second 10200, and a field growing 2 wheat. The player's journal writes into a local
// store of its own; the farm is shown on a started scene, and reminders are kept in memory.
class BakeryScene {
public:
    static constexpr std::int64_t kStartSecond = 10000;
    static constexpr std::int64_t kBreadEnds = 10200;
    static constexpr const char* kBakeryKey = "m_5";

    // loadArt points the asset folder where the screens find their pictures and loads them. Throws
    // std::runtime_error when the tables or the bakery are missing.
    void build(const std::function<void()>& loadArt) {
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        SuperManager::ticker().start(0);
        gameClock->advance(kStartSecond * 1000);
        const std::string tablesFailed = StoredTableFetcher::loadInto(DataManager::current(), kFactoryFixtures / "tables");
        if (!tablesFailed.empty()) throw std::runtime_error("the bakery's tables: " + tablesFailed);
        loadArt();
        farm = std::make_unique<StoredFarm>(kFactoryFixtures / "player.json", "factory", "baker");
        frame.player = &me();
        SuperManager::installGameFrame(&frame);
        SuperManager::windowManager().start(frame);
        SuperManager::nativeBridge().notificationManager(reminders);
        map = std::make_shared<MapView>(false);
        frame.root->addChildAt(map, 0);
        map->start(farmMapData());
        frame.map = map;
        map->show(&me());
        bakery = std::dynamic_pointer_cast<FactoryView>(map->finder().getChildByHasBlockKey(kBakeryKey));
        if (!bakery || !bakery->factoryLog()) throw std::runtime_error("the stored farm has no bakery with a queue");
    }

    void tearDown() {
        SuperManager::windowManager().stop();
        frame.scheduler.purge();
        bakery.reset();
        map->clear();
        map->removeFromParent(true);
        frame.map = nullptr;
        SuperManager::nativeBridge().notificationManager(nullptr);
        platform::WorldClock::shared()->clear();
        UIManager::resetForTests();
        AssetHelperManager::resetForTests();
        SuperManager::installGameFrame(nullptr);
        SuperManager::resetForTests();
        farm.reset();
        DataManager::current().clear();
        RandomGenerator::setSource({});
        processRuntime.restore();
    }

    Me& me() { return farm->me(); }
    FactoryLogPtr bakeryLog() const { return bakery->factoryLog(); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    // Game seconds pass one by one, each with the heartbeat's tick of the bakery, as the game clock
    // gives them; the screen's frames run along.
    void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            gameClock->advance(1000);
            frame.advance(1);
            bakery->tick();
        }
    }
    // Frames of 20 ms on the screen's scheduler, the game clock still.
    void settle(double seconds = 0.5) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.02) frame.advance(0.02);
    }

    // The player restored from the local store's image, as the next start would find it.
    std::unique_ptr<Me> restoredFromImage() const {
        auto restored = std::make_unique<Me>("baker");
        restored->setSaveLocalStore(false);
        restored->reset(farm->image());
        return restored;
    }
    static FactoryLogPtr bakeryOf(Me& player) { return player.factoryLogger().findAs<FactoryLog>(kBakeryKey); }

    // The keys and amounts popping out of the farm, in order.
    std::vector<std::pair<std::string, std::int64_t>> popped() const {
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (const auto& child : map->children()) {
            if (auto symbol = std::dynamic_pointer_cast<MapGainSymbol>(child)) {
                found.emplace_back(symbol->dataQty()->key(), symbol->dataQty()->qty());
            }
        }
        return found;
    }

    // Fills the silo to its capacity with wheat.
    void fillSilo() { me().gainItems({DataQty::make("70_2", me().maxSiloQty() - me().siloQty())}); }

    // Seconds from the device's present time to the pending reminder of the id; -1 without one.
    std::int64_t reminderDueIn(std::int32_t id) const {
        const auto pending = reminders->pending(id);
        return pending ? pending->timestamp - std::int64_t(std::time(nullptr)) : -1;
    }

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
    ToolkitTestFrame frame;
    std::unique_ptr<StoredFarm> farm;
    std::shared_ptr<MemoryNotificationBridge> reminders = std::make_shared<MemoryNotificationBridge>();
    std::shared_ptr<MapView> map;
    std::shared_ptr<FactoryView> bakery;
};

}  // namespace orvo::test
