#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "WindowTestRun.h"
#include "WindowTestTools.h"
#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/block/Block.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/blockView/BlockView.h"
#include "platform/core/ManualClock.h"
#include "tests/support/BodyHud.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/blockSale/BlockSaleWindow.h"

namespace orvo::test {

inline const std::string kBuildShopFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/buildshop";

// A HUD of two gauges that the shop borrows.
class GaugeHud : public BodyHud {
public:
    GaugeHud() {
        coin->setPosition(100, 20);
        dia->setPosition(400, 20);
        body->addChild(coin);
        body->addChild(dia);
    }
    platform::DisplayObject& coinGageBody() override { return *coin; }
    platform::DisplayObject& diaGageBody() override { return *dia; }

    std::shared_ptr<platform::Sprite> coin = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> dia = std::make_shared<platform::Sprite>();
};

// Stands in for the game manager's placement: records what the shop hands over.
class PlacementFrame : public ToolkitTestFrame {
public:
    struct Placement {
        std::shared_ptr<BlockSale> sale;
        std::shared_ptr<BlockSaleOption> option;
        std::optional<GridPoint> toGridPoint;
    };

    std::shared_ptr<BlockView> build(const std::shared_ptr<BlockSale>& sale,
                                     const std::shared_ptr<BlockSaleOption>& option,
                                     std::optional<GridPoint> toGridPoint) override {
        placements.push_back({sale, option, toGridPoint});
        return std::make_shared<BlockView>(sale->block());
    }

    std::vector<Placement> placements;
};

// A 1280 x 720 game on the manual clock with the real content, whose build-shop entries and tiers
// come from the fixture (the real ones and a few broken rows), and the stored saved game: level 5
// (the shop last closed at 5), 100 coins, 8 fields, 6 chickens, the feed mill and a bakery under
// construction. Alerts and warnings are recorded.
class BuildShopTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        run.start(gameClock, 1000);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), kBuildShopFixtures + "/tables/",
                                               std::string(FARM_SOURCE_DIR) + "/content/tables/"),
                  "");
        // The shop's own atlas is not found here: it builds with its stand-ins.
        AssetFolder::setPath(kBuildShopFixtures);
        std::ifstream in(kBuildShopFixtures + "/player.json");
        me.setSaveLocalStore(false);
        me.reset(nlohmann::json::parse(in));
        frame.player = &me;
        frame.gnb = &hud;
        frame.root->addChildAt(hud.body, 0);
        WindowTestRun::install(frame);
    }
    void TearDown() override { run.stop(frame); }

    void settle(double seconds = 0.5) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
            frame.advance(kFrame);
            gameClock->advance(static_cast<std::int64_t>(kFrame * 1000));
        }
    }
    void tap(const platform::DisplayObject& target) { WindowTestTools::tap(frame, target); }

    // The shop opened through its opener and settled on its tab.
    std::shared_ptr<BlockSaleWindow> openShop(const std::shared_ptr<BlockSale>& entry = nullptr) {
        SuperManager::windowManager().openBlockSaleWindow(entry);
        settle();
        return WindowTestTools::topWindowAs<BlockSaleWindow>(frame);
    }
    void closeShop(const std::shared_ptr<BlockSaleWindow>& shop) {
        tap(*shop->closeBtn());
        settle();
    }
    void showTab(BlockSaleWindow& shop, int type) {
        tap(*shop.tabButton(type));
        settle();
    }

    static std::shared_ptr<BlockSale> entry(int id) {
        for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>())
            if (sale->id() == id) return sale;
        ADD_FAILURE() << "no entry " << id;
        return nullptr;
    }
    static std::vector<std::string> cardKeys(const BlockSaleWindow& shop) {
        std::vector<std::string> keys;
        for (const auto& cell : shop.gridContainer()->symbols()) keys.push_back(*cell->key());
        return keys;
    }
    static BlockSaleSymbol* card(const BlockSaleWindow& shop, int id) {
        auto* found = dynamic_cast<BlockSaleSymbol*>(shop.gridContainer()->getSymbolByKey(std::to_string(id)));
        EXPECT_NE(found, nullptr) << "no card " << id;
        return found;
    }
    bool loggedSomething(const std::string& part) const {
        for (const auto& line : run.logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    PlacementFrame frame;
    GaugeHud hud;
    Me me{"build-shop"};
    WindowTestRun run;
};

}  // namespace orvo::test
