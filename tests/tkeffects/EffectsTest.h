#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

inline std::filesystem::path effectsFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/tkeffects" / name;
}

// The HUD as the effects see it: three gauges inside a moved and scaled HUD, and every refresh
// written down in order.
class FakeHud : public IGnbContainer {
public:
    struct Refresh {
        std::string gauge;
        std::int64_t value;
        double duration;
        bool operator==(const Refresh&) const = default;
    };

    FakeHud() {
        hud->setPosition(10, 5);
        hud->setScale(2);
        place(xp, 100, 20);
        place(coin, 300, 20);
        place(dia, 500, 20);
    }

    platform::DisplayObject& display() override { return *hud; }
    platform::DisplayObject& xpGage() override { return *xp; }
    platform::DisplayObject& coinGageBody() override { return *coin; }
    platform::DisplayObject& diaGageBody() override { return *dia; }
    void refreshXpGage(std::int64_t value, double duration) override { refreshes.push_back({"xp", value, duration}); }
    void refreshCoinGage(std::int64_t value, double duration) override {
        refreshes.push_back({"coin", value, duration});
    }
    void refreshDiaGage(std::int64_t value, double duration) override { refreshes.push_back({"dia", value, duration}); }
    void refreshInvenGage(std::int64_t value, double duration) override {
        refreshes.push_back({"inven", value, duration});
    }
    void setInvenGageMax(std::int64_t) override {}
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>&) override {}
    void removeDetailPanel() override {}

    // Where a gauge of the HUD stands on the stage: (10 + 2x, 5 + 2y).
    static platform::Point onStage(double x, double y) { return {10 + 2 * x, 5 + 2 * y}; }

    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Quad> xp = std::make_shared<platform::Quad>(80, 20);
    std::shared_ptr<platform::Quad> coin = std::make_shared<platform::Quad>(80, 20);
    std::shared_ptr<platform::Quad> dia = std::make_shared<platform::Quad>(80, 20);
    std::vector<Refresh> refreshes;

private:
    void place(const std::shared_ptr<platform::Quad>& gauge, double x, double y) {
        gauge->setPosition(x, y);
        hud->addChild(gauge);
    }
};

// A camera that only writes down its moves.
class FakeCamera : public IMapCamera {
public:
    struct Move {
        double mapX, mapY, xRatio, yRatio, scaleRatio, maxDuration;
        bool operator==(const Move&) const = default;
    };
    void zoomInTo(double mapX, double mapY, double xRatio, double yRatio, double scaleRatio, double maxDuration,
                  std::function<void()>) override {
        moves.push_back({mapX, mapY, xRatio, yRatio, scaleRatio, maxDuration});
    }
    std::vector<Move> moves;
};

// A fresh effects service on the test frame, with the small definition set of the effects
// (experience, coins, diamonds, favour, a carrot, an egg and a warehouse building).
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() : assetFolder_(AssetFolder::path()) {}

    void SetUp() override {
        loadTables();
        AssetHelperManager::resetForTests();
        UIManager::resetForTests();
        SuperManager::installGameFrame(&frame);
    }

    void TearDown() override {
        UIManager::resetForTests();
        AssetHelperManager::resetForTests();
        AssetFolder::setPath(assetFolder_);
        SuperManager::installGameFrame(nullptr);
    }

    UIManager& ui() { return SuperManager::uiManager(); }

    // Time moves to an absolute moment of the test in frames of at most 1/60 s, as the game's loop
    // moves it: work that an effect schedules from inside a frame starts in the next one.
    void advanceTo(double seconds) {
        constexpr double kFrame = 1.0 / 60;
        while (seconds - now_ > 1e-9) {
            const double step = std::min(kFrame, seconds - now_);
            frame.advance(step);
            now_ += step;
        }
    }

    // The fixture's main atlas: a 40 x 40 "blackCircle" and two "pointer" frames of 20 x 30.
    void loadMainAtlas() {
        AssetFolder::setPath(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkeffects");
        TextureAssetHelper& main = AssetHelperManager::current().mainAsset();
        bool done = false;
        main.loadByNames({"main.png"}, {}, [&done] { done = true; });
        for (int step = 0; step < 100 && !done; ++step) main.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done);
    }

    template <typename T>
    static std::vector<std::shared_ptr<T>> childrenOf(const platform::DisplayObjectContainer& parent) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : parent.children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child)) found.push_back(typed);
        }
        return found;
    }

    static IDataQtyPtr qty(const std::string& key, int amount) { return DataQty::make(key, amount); }

    static constexpr const char* CARROT = "70_4";
    static constexpr const char* EGG = "19_5";
    static constexpr const char* WAREHOUSE = "13_13";
    static constexpr const char* FAVOR = "18_13";

    ToolkitTestFrame frame;

private:
    static void loadTables() {
        if (Param::favor() && DataManager::current().getDataByKey(WAREHOUSE)) return;
        DataManager::current().clear();
        StoredTableFetcher fetcher(effectsFixture("tables"));
        DataLoader loader(fetcher, "", DataManager::current(), DataClassRegistry::standard());
        bool loaded = false;
        loader.start({}, [&] { loaded = true; }, [](const std::string& message) { ADD_FAILURE() << message; });
        fetcher.deliverAll();
        ASSERT_TRUE(loaded);
    }

    const std::string assetFolder_;
    double now_ = 0;
};

}  // namespace orvo::test
