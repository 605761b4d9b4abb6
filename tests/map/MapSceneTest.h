#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FarmGrid.h"
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/block/Block.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/manager/BlockManager.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "platform/display/Touch.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

inline std::string mapFixture(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/map/" + name;
}

inline nlohmann::json readSavedGame(const std::string& name) {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/core/" + name);
    return nlohmann::json::parse(in);
}

// Loads every atlas of the helper's queue from the folder, pumping its queue until it is in. The map
// tests load their art once per program, and each test that draws opens a window of its own: the
// pictures keep their pixels, so every window uploads its own copy (a picture uploaded to a window
// that has gone would have nothing left to draw on the next one).
template <class Helper>
bool loadAtlas(Helper& helper, const std::string& folder, const std::string& fileName) {
    AssetFolder::setPath(folder);
    helper.assetManager().setKeepPixels(true);
    bool done = false;
    helper.loadByNames({fileName}, {}, [&done] { done = true; });
    for (int step = 0; step < 2000 && !done; ++step) helper.assetManager().advanceTime(0.016);
    return done;
}

// The game's content tables, read once per test program.
inline void loadGameContent() {
    if (DataManager::current().getAllData<MapPreset>().size() > 0) return;
    StoredTableFetcher tables(std::string(FARM_SOURCE_DIR) + "/content/tables/");
    DataLoader loader(tables, "http://game.test/0.1/json/", DataManager::current(), DataClassRegistry::standard());
    bool completed = false;
    loader.start({}, [&] { completed = true; }, [](const std::string& message) { ADD_FAILURE() << message; });
    tables.deliverAll();
    ASSERT_TRUE(completed);
}

// The art the build made (block pictures, armatures, villager clips) and the ground fixture, once
// per test program. The build's map atlas has no ground yet, so the ground comes from the fixture.
inline void loadMapArt() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    AssetHelperManager& assets = AssetHelperManager::current();
    const std::string built = std::string(FARM_BINARY_DIR) + "/assets";
    EXPECT_TRUE(loadAtlas(assets.imgAsset(), built, "image_1.png"));
    EXPECT_TRUE(loadAtlas(assets.armatureAsset_0(), built, "armature_0.png"));
    EXPECT_TRUE(loadAtlas(assets.npcAsset_1(), built, "npc_ani_1.png"));
    EXPECT_TRUE(loadAtlas(assets.shopGuestAsset(), built, "shop_guest.png"));
    EXPECT_TRUE(loadAtlas(assets.mapAsset(), mapFixture(""), "mapTile_3.png"));
}

// A started farm scene on a 1280 x 720 test screen with the game's content and art, a signed-in
// player "p1" whose journal is off, and the scene as the frame's map.
class MapSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadGameContent();
        SuperManager::installGameFrame(&frame);
        loadMapArt();
        me.setSaveLocalStore(false);
        frame.player = &me;
        map = std::make_shared<MapView>(false);
        frame.root->addChildAt(map, 0);
        frame.map = nullptr;
        map->start(farmMapData());
    }

    void TearDown() override {
        map->clear();
        map->removeFromParent(true);
        SuperManager::installGameFrame(nullptr);
    }

    // The saved game restored into the signed-in player (the journal stays off).
    void restore(const std::string& savedGame) { me.reset(readSavedGame(savedGame)); }

    std::shared_ptr<BlockView> placeBlock(const std::string& blockKey, int gridX, int gridY, bool occupying = true) {
        auto view = BlockManager::current().makeByBlock(DataManager::current().getDataByKeyAs<Block>(blockKey));
        map->addBlockView(view, gridX, gridY, occupying);
        return view;
    }

    // One change of the finger at the point of the screen, through the touch system.
    void touch(platform::TouchPhase phase, const platform::Point& at) {
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, phase, at.x, at.y);
    }
    void tapAt(const platform::Point& at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }
    // A finger on the middle of the button's picture, which must be on the screen: a button that is
    // hidden, untouchable or covered there is not pressed.
    void pressByTouch(const platform::Button& button) {
        const platform::Point at = button.localToGlobal({button.buttonWidth() / 2, button.buttonHeight() / 2});
        EXPECT_TRUE(platform::Rectangle(0, 0, frame.gameWidth(), frame.gameHeight()).contains(at))
            << "the button is off the screen, at " << at.x << ", " << at.y;
        tapAt(at);
    }

    bool walkable(int x, int y) {
        const AStarNode* node = map->mapGrid().getAStarNode(x, y);
        return node && node->walkable();
    }

    // Every cell of the grid named by the view as its occupant.
    std::vector<GridPoint> cellsOf(const BlockView* view) {
        std::vector<GridPoint> cells;
        MapGrid& grid = map->mapGrid();
        for (int y = grid.minY(); y <= grid.maxY(); ++y) {
            for (int x = grid.minX(); x <= grid.maxX(); ++x) {
                if (grid.getOccupant(x, y).get() == view) cells.push_back({x, y});
            }
        }
        return cells;
    }

    ToolkitTestFrame frame;
    Me me{"p1"};
    std::shared_ptr<MapView> map;
};

}  // namespace orvo::test
