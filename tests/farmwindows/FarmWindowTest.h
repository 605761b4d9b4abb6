#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "WindowTestRun.h"
#include "LocalStoreFolder.h"
#include "WindowTestTools.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "data/block/Block.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/helper/Helper.h"

namespace orvo::test {

inline const std::string kFarmWindowFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/farmwindows";

// A HUD that records what its gauges are asked to show.
class RecordingHud : public IGnbContainer {
public:
    struct Refresh {
        std::string gauge;
        std::int64_t value;
        bool operator==(const Refresh&) const = default;
    };

    platform::DisplayObject& display() override { return *body; }
    platform::DisplayObject& xpGage() override { return *gauge; }
    platform::DisplayObject& coinGageBody() override { return *gauge; }
    platform::DisplayObject& diaGageBody() override { return *gauge; }
    void refreshXpGage(std::int64_t v, double) override { refreshes.push_back({"xp", v}); }
    void refreshCoinGage(std::int64_t v, double) override { refreshes.push_back({"coin", v}); }
    void refreshDiaGage(std::int64_t v, double) override { refreshes.push_back({"dia", v}); }
    void refreshInvenGage(std::int64_t v, double) override { refreshes.push_back({"silo", v}); }
    void setInvenGageMax(std::int64_t v) override { refreshes.push_back({"siloMax", v}); }

    // The last value a gauge was asked for; -1 when never.
    std::int64_t last(const std::string& name) const {
        for (auto it = refreshes.rbegin(); it != refreshes.rend(); ++it)
            if (it->gauge == name) return it->value;
        return -1;
    }

    std::shared_ptr<platform::Sprite> body = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> gauge = std::make_shared<platform::Sprite>();
    std::vector<Refresh> refreshes;
};

// The test screen, which stands in for the game manager's purchase of a block on a plot.
class FarmWindowFrame : public ToolkitTestFrame {
public:
    struct Purchase {
        std::shared_ptr<BlockView> view;
        std::shared_ptr<BlockSale> sale;
        std::shared_ptr<BlockSaleOption> option;
    };

    void buyBlockView(const std::shared_ptr<BlockView>& view, const std::shared_ptr<BlockSale>& sale,
                      const std::shared_ptr<BlockSaleOption>& option) override {
        purchases.push_back({view, sale, option});
    }

    std::vector<Purchase> purchases;
};

// Draws from a list of numbers in turn (the last one repeats), so every lucky pick is known.
class SeededDraws {
public:
    explicit SeededDraws(const std::vector<double>& draws) : draws_(draws.begin(), draws.end()) {
        RandomGenerator::setSource([this] {
            const double next = draws_.front();
            if (draws_.size() > 1) draws_.pop_front();
            return next;
        });
    }
    ~SeededDraws() { RandomGenerator::setSource({}); }

private:
    std::deque<double> draws_;
};

// A 1280 x 720 game on the manual clock at game second 1000, with the window stack started, a HUD,
// the stored definitions (silo and its two upgrades, goods, two gacha machines of which the second
// has no prizes, monuments, a pet, a chicken, a ginseng field, a rented plot) and the stored saved
// game: 3000 coins, 20 diamonds, goods of every tab and a used-up good, a chicken "꼬꼬" and a
// ripe ginseng. The journal is off unless a test opens a local store.
class FarmWindowTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartSecond = 1000;

    void SetUp() override {
        run.start(gameClock, kStartSecond);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), tablesFolder), "");
        // The screens' own atlases are not found here: the windows build with their stand-ins.
        AssetFolder::setPath(kFarmWindowFixtures);
        me.setSaveLocalStore(false);
        me.reset(savedGame());
        frame.player = &me;
        frame.gnb = &hud;
        frame.root->addChildAt(hud.body, 0);
        WindowTestRun::install(frame);
    }

    void TearDown() override {
        stopJournal();
        SuperManager::nativeBridge().adManager(nullptr);
        run.stop(frame);
    }

    // From here on every change the player's loggers announce is journalled into a local store of
    // this test, which starts from the whole saved game.
    void journal() {
        store = std::make_unique<LocalStoreManager>(GameConfig::SO_KEY, storeFolder.path());
        store->setMyID(me.objectId());
        store->addAllLog(me.toJSON());
        me.setLocalStore(store.get());
        me.setSaveLocalStore(true);
    }
    void stopJournal() {
        me.setLocalStore(nullptr);
        store.reset();
    }
    // What the local store holds: what a restart would find.
    const nlohmann::json& image() const { return *store->myLog(); }

    nlohmann::json savedGame() const {
        std::ifstream in(savedGameFile);
        return nlohmann::json::parse(in);
    }

    static WindowManager& windows() { return SuperManager::windowManager(); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    // Frames of 20 ms on the screen's scheduler and the game clock together.
    void settle(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
            frame.advance(kFrame);
            gameClock->advance(static_cast<std::int64_t>(kFrame * 1000));
        }
    }
    void settle() { settle(0.5); }

    // A press and release at the middle of the object, as a finger would give it.
    void tap(const platform::DisplayObject& target) { WindowTestTools::tap(frame, target); }
    void tapAt(double x, double y) { WindowTestTools::tapAt(frame, x, y); }

    // The windows on the layer, bottom first (the backdrops left out).
    std::vector<std::shared_ptr<Window>> openWindows() const { return WindowTestTools::windowsOn(frame); }
    template <typename W>
    std::shared_ptr<W> topWindowAs() const {
        return WindowTestTools::topWindowAs<W>(frame);
    }
    bool isOpen(const std::shared_ptr<Window>& window) const { return frame.layer->contains(window.get()); }

    // Every text a display tree shows, in drawing order (empty labels left out).
    static void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
        if (!object.visible()) return;
        const auto* field = dynamic_cast<const platform::TextField*>(&object);
        if (field && !field->text().empty()) out.push_back(field->text());
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) collectTexts(*child, out);
    }
    static std::vector<std::string> textsOf(const platform::DisplayObject& object) {
        std::vector<std::string> out;
        collectTexts(object, out);
        return out;
    }

    template <typename T>
    static std::shared_ptr<T> definition(const std::string& key) {
        return DataManager::current().getDataByKeyAs<T>(key);
    }

    static constexpr double kFrame = 0.02;

    // The definitions and the saved game the screens start from; other screens' tests set their own
    // before SetUp.
    std::string tablesFolder = kFarmWindowFixtures + "/tables/";
    std::string savedGameFile = kFarmWindowFixtures + "/player.json";

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    FarmWindowFrame frame;
    RecordingHud hud;
    Me me{"farm-windows"};
    WindowTestRun run;
    LocalStoreFolder storeFolder;
    // Open only while journal() is on.
    std::unique_ptr<LocalStoreManager> store;
};

}  // namespace orvo::test
