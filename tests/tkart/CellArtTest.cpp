/*
 * Loads generated atlases through TextureAssetHelper and checks that the pictures named here are
 * in them, with the sizes and pivots their cells rely on. The fixture first points AssetFolder at
 * the build's tree, then load advances a helper's queue until its atlas is ready, and after that
 * textures and pivots are looked up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(FARM_BINARY_DIR) / "assets";

class CellArtTest : public ::testing::Test {
protected:
    // The asset folder is set through static calls and outlives the test, so the old path is kept
    // here and put back by TearDown; otherwise later tests would read from the generated tree.
    void SetUp() override {
        previousFolder_ = AssetFolder::path();
        AssetFolder::setPath(ASSETS.string());
    }
    void TearDown() override { AssetFolder::setPath(previousFolder_); }

    static void load(TextureAssetHelper& helper, const std::string& fileName) {
        bool done = false;
        helper.loadByNames({fileName}, {}, [&done] { done = true; });
        // The bound of 100 steps, 1.6 simulated seconds, turns a stalled load into a failure
        // instead of an endless loop.
        for (int frame = 0; frame < 100 && !done; ++frame) helper.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << fileName;
    }

private:
    std::string previousFolder_;
};

// The backs the cells lie on, at the sizes their screens lay them out by, placed by their top left
// corner as the cells are.
TEST_F(CellArtTest, SlotAndCardBacksLoadAtTheirCellSizes) {
    const struct {
        const char* atlas;
        const char* picture;
        int width;
        int height;
    } cases[] = {
        {"main.png", "factory_current_recipeLog.png", 146, 146},
        {"main.png", "factory_queued_recipeLog.png", 116, 117},
        {"truck.png", "truck_order_symbol_default_back.png", 217, 297},
        {"truck.png", "truck_order_symbol_selected_back.png", 217, 297},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TextureAssetHelper helper;
        load(helper, c.atlas);
        const auto texture = helper.getTexture(c.picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        const auto pivot = helper.getTexturePivot(c.picture);
        // No pivot and a pivot of (0, 0) both place the picture by its top left corner, so either
        // passes.
        EXPECT_TRUE(!pivot || (pivot->x == 0 && pivot->y == 0));
    }
}

// Every truck customer of the content has its picture, named as its definition names it.
TEST_F(CellArtTest, EveryTruckCustomerHasItsPicture) {
    TextureAssetHelper helper;
    load(helper, "truck_guest.png");
    std::ifstream in(fs::path(FARM_SOURCE_DIR) / "content/tables/truckGuests.json");
    const auto rows = nlohmann::json::parse(in);
    // An empty table would let the loop below pass without checking a single picture.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string name = row.at("assetName").get<std::string>();
        EXPECT_NE(helper.getTexture(name), nullptr) << name;
        EXPECT_TRUE(helper.getTexturePivot(name).has_value()) << name;
    }
}

}  // namespace
}  // namespace orvo
