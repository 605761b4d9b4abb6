/*
 * Checks the built asset folder against the content tables that refer to it, without starting the
 * game. Small helpers turn a table into its asset names and an atlas or skeleton file into the set
 * of names it holds; the tests then look up each name with the suffixes or prefixes expected for
 * it. Other tests walk the folder itself, load what they find through the platform's own parsers
 * and check it for bounds, drawn pixels and armatures that can be built. The assets must have been
 * generated before these tests run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/skeleton/SkeletonParser.h"

namespace {

namespace fs = std::filesystem;

// The assets are read from the build tree and the tables from the source tree, so a table edited
// without generating the assets again shows up as a missing name.
const fs::path ASSETS = fs::path(FARM_BINARY_DIR) / "assets";
const fs::path TABLES = fs::path(FARM_SOURCE_DIR) / "content" / "tables";

// A table that is missing or malformed makes parse throw, which GoogleTest reports as a failure of
// the calling test.
nlohmann::json table(const std::string& name) {
    std::ifstream in(TABLES / name);
    return nlohmann::json::parse(in);
}

// Rows without an assetName, or with an empty one, ask for no picture and are skipped. Duplicates
// stay in the list and merely repeat a check.
std::vector<std::string> assetNames(const std::string& tableName) {
    std::vector<std::string> names;
    for (const auto& row : table(tableName))
        if (row.contains("assetName") && !row["assetName"].get<std::string>().empty())
            names.push_back(row["assetName"].get<std::string>());
    return names;
}

std::set<std::string> regionNames(const std::string& atlas) {
    std::set<std::string> names;
    const auto description = platform::AtlasDescription::loadFile((ASSETS / "xml" / (atlas + ".xml")).string());
    for (const auto& region : description.subTextures()) names.insert(region.name);
    return names;
}

// Takes the name without its ending: "armature_0" reads xml/armature_0_skeleton.xml, while the
// matching atlas goes by "armature_0_texture".
std::set<std::string> armatureNames(const std::string& skeleton) {
    std::set<std::string> names;
    const auto data = platform::SkeletonParser::loadFile((ASSETS / "xml" / (skeleton + "_skeleton.xml")).string());
    for (const auto& armature : data.armatures) names.insert(armature.name);
    return names;
}

// The atlases the game loads at start; those that keep an alpha mask must be exactly 2048 wide.
struct AtlasCase {
    const char* name;
    bool masked;
};

const AtlasCase START_UP_ATLASES[] = {
    {"image_1", true}, {"armature_0_texture", true}, {"npc_ani_1", true}, {"npc_ani_2", true},
    {"main", false},   {"mapTile_3", false},         {"shop_guest_texture", false}, {"icon", false},
};

TEST(GeneratedAssets, StartUpAtlasesExistAndMaskedOnesAre2048Wide) {
    for (const AtlasCase& atlas : START_UP_ATLASES) {
        SCOPED_TRACE(atlas.name);
        ASSERT_TRUE(fs::exists(ASSETS / "xml" / (std::string(atlas.name) + ".xml")));
        const auto image = platform::BitmapData::load((ASSETS / "png" / (std::string(atlas.name) + ".png")).string());
        // The width rule binds the masked atlases alone; the even height below is asked of every
        // atlas in the list.
        if (atlas.masked) {
            EXPECT_EQ(image.width(), 2048);
        }
        EXPECT_EQ(image.height() % 2, 0);
    }
}

TEST(GeneratedAssets, EveryAtlasParsesAndItsRegionsLieInsideItsImage) {
    int atlases = 0;
    for (const auto& entry : fs::directory_iterator(ASSETS / "xml")) {
        const std::string file = entry.path().filename().string();
        // Skeleton descriptions share this folder with the atlases but have another format, and a
        // test further down covers them.
        if (file.ends_with("_skeleton.xml")) continue;
        SCOPED_TRACE(file);
        const auto description = platform::AtlasDescription::loadFile(entry.path().string());
        // The atlas itself names its picture, so the png is found through imagePath and not
        // through the xml's file name.
        const auto image = platform::BitmapData::load((ASSETS / "png" / description.imagePath()).string());
        ASSERT_FALSE(description.subTextures().empty());
        for (const auto& region : description.subTextures()) {
            EXPECT_GE(region.x, 0) << region.name;
            EXPECT_GE(region.y, 0) << region.name;
            // The far edge is exclusive and may touch the border: in an image 2048 wide, a region
            // at x 2000 with width 48 ends at 2048 and passes.
            EXPECT_LE(region.x + region.width, image.width()) << region.name;
            EXPECT_LE(region.y + region.height, image.height()) << region.name;
            // The picture is really drawn there: its centre row holds an opaque pixel.
            bool opaque = false;
            // The cast drops any half: a region at y 10 with height 5 is sampled on row 12. The
            // scan stops at the first pixel with an alpha above zero, so a faint one counts as
            // well.
            const int row = int(region.y + region.height / 2);
            for (int x = int(region.x); x < int(region.x + region.width) && !opaque; ++x)
                opaque = (image.getPixel32(x, row) >> 24) != 0;
            EXPECT_TRUE(opaque) << region.name;
        }
        ++atlases;
    }
    // Guards against a nearly empty folder, where the loop above would pass with little or nothing
    // checked.
    EXPECT_GT(atlases, 8);
}

// Map pictures drawn from the image sets: each row's assetName with the suffixes its view asks for.
struct ImageTableCase {
    const char* table;
    // Names an atlas in the image test, but a skeleton in the armature test, which hands it to
    // armatureNames.
    const char* atlas;
    // Each suffix is appended to every asset name of the table, and all the results must exist; an
    // empty suffix asks for the bare name.
    std::vector<std::string> suffixes;
};

TEST(GeneratedAssets, EveryImageAssetNameOfTheContentHasItsRegions) {
    const ImageTableCase cases[] = {
        {"fields.json", "image_1", {""}},           {"fruitFields.json", "image_1", {"_1", "_2", "_3"}},
        {"fruitTrees.json", "image_1", {"_3", "_4", "_5"}}, {"houses.json", "image_1", {""}},
        {"decos.json", "image_1", {""}},            {"obstacles.json", "image_1", {""}},
        {"chests.json", "image_1", {""}},           {"fences.json", "image_1", {""}},
        {"garages.json", "image_1", {""}},          {"petHouses.json", "image_1", {""}},
        {"stations.json", "image_1", {""}},         {"rents.json", "image_1", {""}},
        {"lockedAreas.json", "image_1", {""}},      {"truckGuests.json", "image_1", {""}},
        {"tiles.json", "mapTile_3", {""}},
    };
    for (const ImageTableCase& c : cases) {
        // Read once per table, outside the name loops, since each call parses the whole atlas file
        // again.
        const std::set<std::string> regions = regionNames(c.atlas);
        for (const std::string& name : assetNames(c.table))
            for (const std::string& suffix : c.suffixes) EXPECT_TRUE(regions.contains(name + suffix)) << c.table << " " << name + suffix;
    }
}

TEST(GeneratedAssets, EveryArmatureAssetNameOfTheContentHasItsArmatures) {
    const ImageTableCase cases[] = {
        {"animals.json", "armature_0", {"_1", "_2", "_3", "_4", "_5"}},
        {"pets.json", "armature_0", {"", "_1", "_2", "_3", "_4", "_5"}},
        {"trucks.json", "armature_0", {"_1", "_2"}},
        {"factories.json", "armature_0", {"_1", "_2"}},
        {"coops.json", "armature_0", {""}},
        {"ginsengFields.json", "armature_0", {"", "_1", "_2", "_3", "_4"}},
        {"shopGuests.json", "shop_guest", {"_1", "_2", "_4"}},
    };
    for (const ImageTableCase& c : cases) {
        const std::set<std::string> armatures = armatureNames(c.atlas);
        for (const std::string& name : assetNames(c.table))
            for (const std::string& suffix : c.suffixes)
                EXPECT_TRUE(armatures.contains(name + suffix)) << c.table << " " << name + suffix;
    }
    // These names are written out here because they are not put together from a table's assetName
    // and a suffix as above.
    const std::set<std::string> shared = armatureNames("armature_0");
    for (const char* fixed : {"br_3x3", "train_1", "guest_13", "effect_1", "factory_4_up1_1", "coop_2_up1"})
        EXPECT_TRUE(shared.contains(fixed)) << fixed;
    // A shop guest's "_3" armature also carries the prefix "s_", so it cannot go through the
    // suffix list above, which holds only "_1", "_2" and "_4" for guests.
    const std::set<std::string> guests = armatureNames("shop_guest");
    for (const std::string& name : assetNames("shopGuests.json"))
        EXPECT_TRUE(guests.contains("s_" + name + "_3")) << name;
}

TEST(GeneratedAssets, EveryVillagerHasClipsFaceLargeFigureAndSpeakerArmatures) {
    const std::set<std::string> clips = regionNames("npc_ani_1");
    EXPECT_TRUE(clips.contains("hasOrder"));
    for (const std::string& npc : assetNames("npcs.json")) {
        // The region name joins villager, dot, move and four zeros: move 1 of a villager X is
        // looked up as "X.10000".
        for (const char* move : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(clips.contains(npc + "." + move + "0000")) << npc;
        EXPECT_TRUE(fs::exists(ASSETS / "gnb" / (npc + "_face.png"))) << npc;
        EXPECT_TRUE(armatureNames("large_" + npc).contains("s_" + npc)) << npc;
    }
    for (const auto& word : table("words.json")) {
        // The row is const, so operator[] cannot add a missing key: each row of words.json must
        // hold npcID, and assetID too unless its npcID is "0".
        const std::string npc = word["npcID"];
        if (npc == "0") continue;
        // A row with npcID "3" and assetID "7" needs the armature "npc_3_7" in the skeleton
        // "npc_3_word".
        EXPECT_TRUE(armatureNames("npc_" + npc + "_word").contains("npc_" + npc + "_" + word["assetID"].get<std::string>()));
    }
}

TEST(GeneratedAssets, EveryIconIdOfTheContentHasARegionWithItsPrefix) {
    std::set<std::string> prefixes;
    // The underscore stays in the prefix so that icon 83 is not satisfied by a region starting
    // with "834_". A region without any underscore gives npos + 1, which wraps to 0, and so adds
    // an empty prefix that no lookup matches.
    for (const std::string& region : regionNames("icon")) prefixes.insert(region.substr(0, region.find('_') + 1));
    for (const auto& id : {"83", "292", "534"}) EXPECT_TRUE(prefixes.contains(std::string(id) + "_")) << id;
    for (const auto& entry : fs::directory_iterator(TABLES)) {
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that does not parse yields a discarded value. That is
        // no array, so the next line skips it, as it does tables with another top-level shape.
        const auto rows = nlohmann::json::parse(in, nullptr, false);
        if (!rows.is_array()) continue;
        for (const auto& row : rows) {
            if (!row.is_object() || !row.contains("iconID")) continue;
            const std::string id = row["iconID"];
            // Both an empty iconID and "0" mean that the row has no icon to look for.
            if (id.empty() || id == "0") continue;
            EXPECT_TRUE(prefixes.contains(id + "_")) << entry.path().filename() << " iconID " << id;
        }
    }
}

TEST(GeneratedAssets, EverySkeletonParsesAndBuildsEachOfItsArmatures) {
    int skeletons = 0;
    for (const auto& entry : fs::directory_iterator(ASSETS / "xml")) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with("_skeleton.xml")) continue;
        const std::string name = file.substr(0, file.size() - std::string("_skeleton.xml").size());
        SCOPED_TRACE(name);
        // A fresh factory for each skeleton means an armature can be built only from its own
        // files, not from data left by an earlier one. Skeleton and atlas are loaded under the
        // same name, the one buildArmature is given below.
        platform::SkeletonFactory factory;
        factory.loadSkeletonFile(entry.path().string(), name);
        factory.loadTextureAtlas((ASSETS / "xml" / (name + "_texture.xml")).string(), name,
                                 (ASSETS / "png" / (name + "_texture.png")).string());
        for (const auto& armature : factory.getSkeletonData(name)->armatures) {
            const auto built = factory.buildArmature(armature.name, name);
            ASSERT_NE(built, nullptr) << armature.name;
            EXPECT_FALSE(armature.animations.empty()) << armature.name;
        }
        ++skeletons;
    }
    // At least 41 skeletons must have been visited, so a folder that lost its skeleton files
    // cannot pass unnoticed.
    EXPECT_GT(skeletons, 40);
}

TEST(GeneratedAssets, FontsHoldDigitsAndLatinWithTheirPages) {
    for (const char* font : {"plain", "stroke", "gnb_num_plain", "gnb_num_stroke"}) {
        SCOPED_TRACE(font);
        const auto description = platform::BitmapFontDescription::loadFile((ASSETS / "font" / (std::string(font) + ".fnt")).string());
        EXPECT_EQ(description.face, font);
        // Exactly one page is required because the glyph bounds below are compared with the size
        // of pages[0] alone.
        ASSERT_EQ(description.pages.size(), 1u);
        const auto page = platform::BitmapData::load((ASSETS / "font" / description.pages[0]).string());
        for (const char c : std::string("0123456789")) {
            const auto* glyph = description.findChar(std::uint32_t(c));
            ASSERT_NE(glyph, nullptr) << c;
            EXPECT_GT(glyph->width * glyph->height, 0);
            EXPECT_LE(glyph->x + glyph->width, page.width());
            EXPECT_LE(glyph->y + glyph->height, page.height());
        }
        ASSERT_NE(description.findChar(' '), nullptr);
        EXPECT_EQ(description.findChar(' ')->width, 0);  // no area: the HUD re-packing skips it
    }
    // Letters and punctuation are asked of "plain" only; the other fonts are held to digits and
    // the space.
    const auto plain = platform::BitmapFontDescription::loadFile((ASSETS / "font" / "plain.fnt").string());
    for (const char c : std::string("AZaz!?")) EXPECT_NE(plain.findChar(std::uint32_t(c)), nullptr) << c;
}

TEST(GeneratedAssets, SoundsAreWaveFilesWithSamples) {
    for (const char* sound : {"bgm", "gain_1", "gain_2", "gain_3", "popup"}) {
        std::ifstream in(ASSETS / "sound" / (std::string(sound) + ".wav"), std::ios::binary);
        // A WAVE file starts with "RIFF", a four-byte size and then "WAVE", so the second tag sits
        // at offset 8. If the file cannot be opened the buffer stays zeroed and both comparisons
        // fail.
        char header[12] = {};
        in.read(header, 12);
        EXPECT_EQ(std::string(header, 4), "RIFF") << sound;
        EXPECT_EQ(std::string(header + 8, 4), "WAVE") << sound;
        // A plain PCM header takes 44 bytes, so a file of more than 1000 holds more than its
        // header.
        EXPECT_GT(fs::file_size(ASSETS / "sound" / (std::string(sound) + ".wav")), 1000u) << sound;
    }
}

}  // namespace
