#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArtAssets.h"
#include "platform/media/BitmapData.h"

namespace orvo {
namespace {

// The share of the pixels where two equal-sized pictures differ that one swap of colours explains:
// 1 when the pictures are one drawing in two colourings (a villager told apart by hair colour alone).
double shareOfTheCommonestSwap(const platform::BitmapData& a, const platform::BitmapData& b) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> swaps;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t pa = a.getPixel32(x, y), pb = b.getPixel32(x, y);
            if (pa == pb) continue;
            ++differing;
            ++swaps[{pa, pb}];
        }
    int commonest = 0;
    for (const auto& [swap, count] : swaps) commonest = std::max(commonest, count);
    return differing == 0 ? 1 : double(commonest) / differing;
}

// Every villager's face (the HUD's, the lists' and its icon's) is drawn its own way: no two are the
// same drawing in other colours.
TEST(VillagerArt, NoTwoVillagersFacesDifferByOneColourAlone) {
    std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "content" / "tables" / "npcs.json");
    std::vector<std::pair<std::string, platform::BitmapData>> faces;
    for (const auto& row : nlohmann::json::parse(in)) {
        const std::string name = "npc_" + row["id"].get<std::string>() + "_face";
        faces.emplace_back(name, platform::BitmapData::load((art::ASSETS / "gnb" / (name + ".png")).string()));
    }
    ASSERT_GE(faces.size(), 20u);
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            ASSERT_EQ(faces[i].second.width(), faces[j].second.width());
            EXPECT_LT(shareOfTheCommonestSwap(faces[i].second, faces[j].second), 0.8)
                << faces[i].first << " and " << faces[j].first << " are one face in two colourings";
        }
}

}  // namespace
}  // namespace orvo
