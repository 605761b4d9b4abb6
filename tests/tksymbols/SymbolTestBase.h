#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Product.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo::test {

inline const std::string kSymbolFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tksymbols";

// A frame with a signed-in player (an empty inventory until a test restores the stored saved game),
// and the stored definitions: the interface settings, coin, experience and diamonds, the goods
// "19_1" milk, "19_2" eggs, "19_3" cattle feed, "19_4" a good without an icon and "70_1" rice, two
// houses, a factory with two recipes and two truck customers.
class SymbolTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        loadTables();
        AssetFolder::setPath(kSymbolFixtures);
        frame.player = &me;
        frame.map = std::make_shared<platform::Sprite>();
        frame.root->addChild(frame.map);
        SuperManager::installGameFrame(&frame);
    }

    void TearDown() override {
        SuperManager::installGameFrame(nullptr);
        DataManager::current().clear();
        AssetHelperManager::resetForTests();
    }

    // The stored saved game: coins, goods, two truck customers' orders and a factory's queue.
    void restoreSavedGame() {
        std::ifstream in(kSymbolFixtures + "/player.json");
        ASSERT_TRUE(in) << "saved game fixture";
        me.setSaveLocalStore(false);
        me.reset(nlohmann::json::parse(in));
    }

    static IDataQtyPtr qtyOf(const std::string& key, int qty) { return DataQty::make(key, qty); }

    // Runs a loader's frames until its load is over; a load that never ends fails the test.
    static void loadAtlas(TextureAssetHelper& helper, const std::string& fileName) {
        bool done = false;
        helper.loadByNames({fileName}, {}, [&done] { done = true; });
        for (int step = 0; step < 100 && !done; ++step) helper.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << fileName;
    }

    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "test", 64, 64, 0, 0, 0x000000}};
    Me me;
    ToolkitTestFrame frame;

private:
    static void loadTables() {
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), kSymbolFixtures + "/tables/"), "");
    }
};

}  // namespace orvo::test
