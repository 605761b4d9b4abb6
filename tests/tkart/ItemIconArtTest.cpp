#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArtAssets.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;
using art::ASSETS;
using art::regionOf;

const fs::path TABLES = fs::path(FARM_SOURCE_DIR) / "content" / "tables";

// The tables whose rows are things a player holds: currencies and counters, crops and fruits, roots,
// feeds and products, coupons.
const char* const ITEM_TABLES[] = {"params.json", "fruits.json", "ginsengs.json", "products.json", "coupons.json"};

nlohmann::json table(const std::string& name) {
    std::ifstream in(TABLES / name);
    return nlohmann::json::parse(in);
}

// The icon regions of every item, by the icon table's names the game looks them up with.
std::vector<std::string> itemIconNames() {
    std::map<std::string, std::string> iconNames;
    for (const auto& row : table("icons.json")) iconNames[row.value("id", "")] = row.value("assetName", "");
    std::vector<std::string> names;
    for (const char* items : ITEM_TABLES)
        for (const auto& row : table(items)) {
            const std::string id = row.value("iconID", "");
            if (id.empty() || id == "0") continue;
            EXPECT_TRUE(iconNames.count(id)) << items << " names icon " << id << " that the icon table lacks";
            if (iconNames.count(id)) names.push_back(iconNames[id]);
        }
    return names;
}

// Every icon the content names: each row of the icon table, and each icon id any other table's rows
// give, by the icon table's name for it.
std::set<std::string> contentIconNames() {
    std::map<std::string, std::string> iconNames;
    std::set<std::string> names;
    for (const auto& row : table("icons.json")) {
        iconNames[row.value("id", "")] = row.value("assetName", "");
        names.insert(row.value("assetName", ""));
    }
    for (const auto& entry : fs::directory_iterator(TABLES)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "icons.json") continue;
        const nlohmann::json rows = table(entry.path().filename().string());
        if (!rows.is_array()) continue;
        for (const auto& row : rows) {
            const std::string id = row.is_object() ? row.value("iconID", "") : "";
            if (id.empty() || id == "0") continue;
            EXPECT_TRUE(iconNames.count(id)) << entry.path().filename() << " names icon " << id << " that the icon table lacks";
            if (iconNames.count(id)) names.insert(iconNames[id]);
        }
    }
    return names;
}

// A picture's rectangle within the icon atlas's sheet.
struct Frame {
    int left, top, width, height;
};

class ItemIconArtTest : public ::testing::Test {
protected:
    const platform::AtlasDescription atlas_ = platform::AtlasDescription::loadFile((ASSETS / "xml" / "icon.xml").string());
    const platform::BitmapData sheet_ = platform::BitmapData::load((ASSETS / "png" / "icon.png").string());

    Frame frameOf(const std::string& name) const {
        const auto* region = regionOf(atlas_, name);
        if (region == nullptr) return {0, 0, 0, 0};
        return {static_cast<int>(region->x), static_cast<int>(region->y), static_cast<int>(region->width),
                static_cast<int>(region->height)};
    }

    // A placeholder is an outlined box that fills its whole picture with the item's name written in, so
    // the middle of each of its four edges is opaque; a drawn icon stands free of its frame on some side.
    void expectDrawn(const std::string& name) const {
        const auto [left, top, w, h] = frameOf(name);
        ASSERT_GT(w, 0) << name << " has no icon";
        const std::uint32_t edges[] = {sheet_.getPixel32(left, top + h / 2), sheet_.getPixel32(left + w - 1, top + h / 2),
                                       sheet_.getPixel32(left + w / 2, top), sheet_.getPixel32(left + w / 2, top + h - 1)};
        int opaqueEdges = 0;
        for (std::uint32_t pixel : edges) opaqueEdges += (pixel >> 24) > 0x80 ? 1 : 0;
        EXPECT_LT(opaqueEdges, 4) << name << " is still a placeholder box";
    }
};

TEST_F(ItemIconArtTest, EveryItemHasADrawnIconRatherThanANamedBox) {
    ASSERT_FALSE(sheet_.isEmpty());
    const auto names = itemIconNames();
    ASSERT_GT(names.size(), 50u);
    for (const auto& name : names) expectDrawn(name);
}

// Buildings, villagers, guests, achievements and toys too: an icon id a table gains without a drawing
// of its own shows up here as a named box.
TEST_F(ItemIconArtTest, EveryIconTheContentNamesIsDrawnRatherThanANamedBox) {
    ASSERT_FALSE(sheet_.isEmpty());
    const auto names = contentIconNames();
    ASSERT_GT(names.size(), 200u);
    for (const auto& name : names) expectDrawn(name);
}

// Items apart in the game are apart on screen: no two item icons share the same picture.
TEST_F(ItemIconArtTest, NoTwoItemsShareOnePicture) {
    std::map<std::uint64_t, std::string> pictures;
    for (const auto& name : itemIconNames()) {
        const auto [left, top, w, h] = frameOf(name);
        ASSERT_GT(w, 0) << name << " has no icon";
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the picture's pixels
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) hash = (hash ^ sheet_.getPixel32(left + x, top + y)) * 1099511628211ull;
        const auto [known, added] = pictures.emplace(hash, name);
        EXPECT_TRUE(added) << name << " looks exactly like " << known->second;
    }
}

}  // namespace
}  // namespace orvo
