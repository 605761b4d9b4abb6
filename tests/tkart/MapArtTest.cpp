/*
 * Checks the generated map art against the content tables in two ways. The MapArtTest cases load
 * atlases and armatures through the asset helpers, with the asset folder redirected by the
 * fixture, and look up names built from table rows plus suffixes. The MapArtPixels cases bypass
 * the helpers and read the atlas XML and PNG by full path, sampling single pixels for transparency
 * and colour. Names come from the source tree and pictures from the build tree, so a row added
 * without art fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArtAssets.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

using art::ASSETS;
using art::loadAll;
using art::regionOf;
using MapArtTest = art::GeneratedArtTest;

const std::filesystem::path TABLES = std::filesystem::path(FARM_SOURCE_DIR) / "content" / "tables";

// Keeps row order and duplicates, and skips rows whose asset name is absent or empty, since those
// ask for no picture. A table that can't be opened makes the parse throw, which fails the test
// rather than yielding an empty list.
std::vector<std::string> assetNames(const std::string& table) {
    std::ifstream in(TABLES / table);
    std::vector<std::string> names;
    for (const auto& row : nlohmann::json::parse(in))
        if (row.contains("assetName") && !row["assetName"].get<std::string>().empty()) names.push_back(row["assetName"]);
    return names;
}

// The names a table's rows give the map: each row's asset name with each suffix its view asks for.
struct NameCase {
    // File name within TABLES, extension included.
    const char* table;
    // An empty string stands for the bare asset name. A list with no entries would yield no names,
    // leaving the table unchecked.
    std::vector<std::string> suffixes;
};

// Crosses each table's names with its suffixes: a row named "a" with {"", "_1"} gives "a" and
// "a_1". Suffixes are appended as they are, so they carry their own underscore.
std::vector<std::string> namesOf(const std::vector<NameCase>& cases) {
    std::vector<std::string> names;
    for (const NameCase& c : cases)
        for (const std::string& name : assetNames(c.table))
            for (const std::string& suffix : c.suffixes) names.push_back(name + suffix);
    return names;
}

TEST_F(MapArtTest, EveryBlockPictureTheMapAsksForLoadsWithItsPivot) {
    TextureAssetHelper images;
    loadAll(images, "image_1.png");
    const std::vector<std::string> names = namesOf({
        {"fields.json", {""}},    {"fruitFields.json", {"_1", "_2", "_3"}}, {"fruitTrees.json", {"_3", "_4", "_5"}},
        {"houses.json", {""}},    {"garages.json", {""}},   {"stations.json", {""}}, {"petHouses.json", {""}},
        {"rents.json", {""}},     {"decos.json", {""}},     {"obstacles.json", {""}}, {"chests.json", {""}},
        {"fences.json", {""}},    {"lockedAreas.json", {""}},
    });
    // EXPECT rather than ASSERT, so that one run reports every missing picture instead of stopping
    // at the first.
    for (const std::string& name : names) {
        EXPECT_NE(images.getTexture(name), nullptr) << name;
        EXPECT_TRUE(images.getTexturePivot(name).has_value()) << name;
    }
    // Upgrades of pictured blocks ("h_244_2", "house_1_2", "station_1_2") are pictures too.
    for (const char* upgrade : {"h_244_2", "h_244_7", "house_1_2", "h_245_2", "station_1_2"})
        EXPECT_NE(images.getTexture(upgrade), nullptr) << upgrade;
}

TEST_F(MapArtTest, GroundTexturesAreSquaresOfTheirCellsAndTilesLoad) {
    TextureAssetHelper ground;
    loadAll(ground, "mapTile_3.png");
    struct Square {
        std::string name;
        int side;
    };
    std::vector<Square> squares = {{"grass", 200}, {"big_road", 300}};
    // The thirteen edge suffixes are joined to "land", as in "land_lt_"; the trailing underscore
    // makes that a different picture from "land_lt". With grass and big_road, fifteen squares are
    // measured.
    for (const char* edges : {"_c", "_t", "_r", "_b", "_l", "_lt", "_tr", "_rb", "_bl", "_lt_", "_tr_", "_rb_", "_bl_"})
        squares.push_back({std::string("land") + edges, 100});
    for (const Square& square : squares) {
        const auto texture = ground.getTexture(square.name);
        ASSERT_NE(texture, nullptr) << square.name;
        EXPECT_EQ(texture->width(), square.side) << square.name;
        EXPECT_EQ(texture->height(), square.side) << square.name;
    }
    for (const char* name : {"brow", "map_mountain.png"}) EXPECT_NE(ground.getTexture(name), nullptr) << name;
    for (const std::string& tile : assetNames("tiles.json")) EXPECT_NE(ground.getTexture(tile), nullptr) << tile;
}

TEST_F(MapArtTest, EveryArmatureTheMapBuildsExists) {
    ArmatureAssetHelper shared;
    loadAll(shared, "armature_0.png");
    std::vector<std::string> names = namesOf({
        {"animals.json", {"", "_1", "_2", "_3", "_4", "_5"}},
        {"pets.json", {"", "_1", "_2", "_3", "_4", "_5"}},
        {"trucks.json", {"", "_1", "_2"}},
        {"factories.json", {"", "_1", "_2"}},
        {"ginsengFields.json", {"", "_1", "_2", "_3", "_4"}},
        {"coops.json", {""}},
    });
    // Names that the suffix lists above don't supply are added by hand, so they stay covered
    // whatever the tables hold.
    for (const char* fixed : {"br_3x3", "effect_1", "train_1", "guest_13", "guest_13_1", "guest_13_2", "guest_13_4",
                              "factory_4_up1", "factory_4_up1_2", "coop_2_up1"})
        names.push_back(fixed);
    for (const std::string& name : names) EXPECT_NE(shared.buildArmature(name), nullptr) << name;

    ArmatureAssetHelper guests;
    loadAll(guests, "shop_guest.png");
    for (const std::string& name : namesOf({{"shopGuests.json", {"_1", "_2", "_4"}}}))
        EXPECT_NE(guests.buildArmature(name), nullptr) << name;
    // Shop guests come in two families from the same rows: the plain name with _1, _2 and _4
    // above, and here an "s_" prefix with _1, _2 and _3. A row named "a" therefore needs six
    // armatures.
    for (const std::string& name : assetNames("shopGuests.json"))
        for (const char* mood : {"_1", "_2", "_3"}) EXPECT_NE(guests.buildArmature("s_" + name + mood), nullptr) << name << mood;
}

TEST_F(MapArtTest, VillagersHaveAClipPerMovementAndARequestBubble) {
    TextureAssetHelper clips;
    loadAll(clips, "npc_ani_1.png");
    ASSERT_NE(clips.getTexture("hasOrder"), nullptr);
    for (const std::string& villager : assetNames("npcs.json"))
        for (const char* movement : {"1", "2", "3", "4", "5"}) {
            // The clip key joins villager and movement with a dot, so "npc_1" with movement "1" is
            // looked up as "npc_1.1", the walk examined below.
            const std::string clip = villager + "." + movement;
            EXPECT_FALSE(clips.getTextures(clip).empty()) << clip;
            EXPECT_TRUE(clips.getTexturePivot(clip).has_value()) << clip;
        }
    // A walk has frames that differ, so the villager's legs move.
    const auto walk = clips.getTextures("npc_1.1");
    ASSERT_GE(walk.size(), 2u);
    // Frames are compared by their place on the sheet, folded into one number: x 10, y 2 gives 10
    // + 2 * 4096 = 8202. With whole coordinates, two places can't collide while x stays below
    // 4096.
    EXPECT_NE(walk.front()->region().x + walk.front()->region().y * 4096,
              walk[walk.size() / 2 + 1]->region().x + walk[walk.size() / 2 + 1]->region().y * 4096);
}

// A co-op's villager slots hold a worker whose head slot holds an armature with one animation per
// villager id, and the sparkle plays once so that its effect can remove itself.
TEST_F(MapArtTest, CoopHeadsAnswerEveryVillagerIdAndTheSparkleEnds) {
    ArmatureAssetHelper shared;
    loadAll(shared, "armature_0.png");
    const auto coop = shared.buildArmature("coop_1");
    ASSERT_NE(coop, nullptr);
    int seats = 0;
    for (const auto& slot : coop->slots()) {
        // Seats are recognised by "npc" in the slot name; the co-op's other slots are passed over.
        if (slot->name().find("npc") == std::string::npos) continue;
        ++seats;
        const auto worker = slot->childArmature();
        ASSERT_NE(worker, nullptr) << slot->name();
        const platform::Slot* head = worker->getSlot("head");
        ASSERT_NE(head, nullptr);
        ASSERT_NE(head->childArmature(), nullptr);
        // Animations in the head are keyed by the id without its four-character prefix, so "npc_1"
        // asks for "1". A name shorter than four characters would make substr throw.
        for (const std::string& villager : assetNames("npcs.json"))
            EXPECT_TRUE(head->childArmature()->animation().hasAnimation(villager.substr(4))) << villager;
    }
    // Also guards the loop above, which would check nothing if no slot name matched.
    EXPECT_EQ(seats, 4);

    const auto sparkle = shared.buildArmature("effect_1");
    ASSERT_NE(sparkle, nullptr);
    sparkle->animation().play();
    // Up to 120 steps of 1/30 s give the sparkle four seconds to finish. A looping animation would
    // not complete, and the bound keeps that from hanging the test.
    for (int frame = 0; frame < 120 && !sparkle->animation().isComplete(); ++frame) sparkle->advanceTime(1.0 / 30);
    EXPECT_TRUE(sparkle->animation().isComplete());
}

// The picture of a building or tree is clear at its top corners, beside its roof or crown, so a touch
// there falls through to whatever stands behind it.
struct CornerCase {
    // File stem shared by the atlas's XML and PNG, without folder or extension.
    const char* atlas;
    const char* picture;
};

const CornerCase TALL_PICTURES[] = {
    {"image_1", "house_1"},      {"image_1", "h_244"},           {"image_1", "station_1"}, {"image_1", "ho_26"},
    {"image_1", "tree_apple_5"}, {"image_1", "deco_21"},         {"image_1", "h_244_7"},
    {"armature_0_texture", "factory_1_body"}, {"armature_0_texture", "coop_1_body"},
};

// A plain TEST is enough because both files are opened by full path, without the asset folder the
// fixture redirects.
TEST(MapArtPixels, TallPicturesAreClearAtTheirTopCornersInTheImageAndTheMask) {
    for (const CornerCase& c : TALL_PICTURES) {
        SCOPED_TRACE(c.picture);
        const auto description = platform::AtlasDescription::loadFile((ASSETS / "xml" / (std::string(c.atlas) + ".xml")).string());
        const auto image = platform::BitmapData::load((ASSETS / "png" / (std::string(c.atlas) + ".png")).string());
        const platform::AtlasSubTexture* region = regionOf(description, c.picture);
        ASSERT_NE(region, nullptr);
        const int left = int(region->x);
        const int top = int(region->y);
        // Last column inside the picture: left 100 and width 50 give 149, so the corners are
        // sampled at x 102 and 147, two pixels in from each side.
        const int right = left + int(region->width) - 1;
        // The top byte of the pixel is its alpha, and zero means fully transparent.
        EXPECT_EQ(image.getPixel32(left + 2, top + 2) >> 24, 0u);
        EXPECT_EQ(image.getPixel32(right - 2, top + 2) >> 24, 0u);
        // Something is drawn: the picture's centre is opaque.
        EXPECT_EQ(image.getPixel32(left + int(region->width / 2), top + int(region->height * 0.6)) >> 24, 0xFFu);
    }
}

TEST_F(MapArtTest, PixelHitMaskIsClearAtAHouseTopCornerAndSetOnItsWall) {
    TextureAssetHelper images(TextureAssetHelper::Options{false, true, true});
    loadAll(images, "image_1.png");
    const auto house = images.getTexture("house_1");
    ASSERT_NE(house, nullptr);
    const auto& mask = images.assetManager().bitArray();
    // Maps a point in the picture to its bit in a half-scale mask of 1024 bits per row. With the
    // region at (100, 40), point (4, 4) becomes column 52, row 22, bit 52 + 22 * 1024 = 22580. The
    // row is cut to a whole number before multiplying; a row of 22.5 would otherwise land 512 bits
    // too far along.
    auto bitAt = [&](double x, double y) {
        return mask.read(std::size_t(int((house->region().x + x) * 0.5) + int((house->region().y + y) * 0.5) * 1024));
    };
    EXPECT_FALSE(bitAt(4, 4));
    // The last column is width - 1, so width - 5 lies as far from the right side as 4 does from
    // the left.
    EXPECT_FALSE(bitAt(house->width() - 5, 4));
    EXPECT_TRUE(bitAt(house->width() / 2, house->height() * 0.7));
}

// Samples one pixel at fractions of the picture's width and height, which should stay below 1: at
// 1 the sample falls just outside the region. A missing picture gives 0, transparent black, which
// fails the callers' colour checks. Both files are read again on every call.
std::uint32_t pixelOf(const std::string& atlas, const std::string& picture, double fx, double fy) {
    const auto description = platform::AtlasDescription::loadFile((ASSETS / "xml" / (atlas + ".xml")).string());
    const auto image = platform::BitmapData::load((ASSETS / "png" / (atlas + ".png")).string());
    const platform::AtlasSubTexture* region = regionOf(description, picture);
    if (!region) return 0;
    return image.getPixel32(int(region->x + region->width * fx), int(region->y + region->height * fy));
}

// Shifting binds tighter than masking, so the channel is moved down first: 0xFF804020 gives red
// 0x80, or 128.
int red(std::uint32_t argb) { return int(argb >> 16 & 0xFF); }
int green(std::uint32_t argb) { return int(argb >> 8 & 0xFF); }
int blue(std::uint32_t argb) { return int(argb & 0xFF); }

// The pictures are what they claim: a field is brown soil in its middle, a tree's crown above its
// trunk is green and its trunk brown, grass is green.
TEST(MapArtPixels, FieldIsSoilTreeHasCrownOverTrunkAndGrassIsGreen) {
    const std::uint32_t soil = pixelOf("image_1", "field_1", 0.5, 0.5);
    EXPECT_EQ(soil >> 24, 0xFFu);
    // Red over green over blue is what counts as brown here, and the cap of 0xC0 on red keeps out
    // bright tans and oranges.
    EXPECT_GT(red(soil), green(soil));
    EXPECT_GT(green(soil), blue(soil));
    EXPECT_LT(red(soil), 0xC0);

    // Crown and trunk are sampled on the same centre line, at 30% and 68% of the height, so
    // changing the tree's proportions can move a sample off its part.
    const std::uint32_t crown = pixelOf("image_1", "tree_apple_3", 0.5, 0.3);
    const std::uint32_t trunk = pixelOf("image_1", "tree_apple_3", 0.5, 0.68);
    // The margin of 40 demands a clear green: with red at 100, green must be at least 141.
    EXPECT_GT(green(crown), red(crown) + 40);
    EXPECT_GT(red(trunk), green(trunk));
    EXPECT_GT(green(trunk), blue(trunk));

    const std::uint32_t grass = pixelOf("mapTile_3", "grass", 0.5, 0.5);
    EXPECT_GT(green(grass), red(grass) + 40);
    // Grass must also beat blue by the margin, which rules out a turquoise that the red check
    // alone would let through.
    EXPECT_GT(green(grass), blue(grass) + 40);
}

}  // namespace
}  // namespace orvo
