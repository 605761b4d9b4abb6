#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FarmWindowTest.h"
#include "log/Seller.h"
#include "tests/support/GeneratedArt.h"
#include "toolkit/asset/AssetFolder.h"

namespace orvo::test {

inline const std::string kMarketFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/market";

// The slot market's game: the real content, the stored level-10 farm of "farm-windows" (500 coins,
// 25 rice, 6 corn, 12 eggs, 4 milk) and the generated art, at game second NOW. The stored sellers
// (sellers.json) are the player's own ("mine": slot 1 empty, 2 selling rice listed at 40000, 3 eggs
// bought by another player, 4 corn listed at 6000 and so sold off by now, 5 without a phase key,
// 6 to 12 locked), another player's ("other") and a malformed record.
class MarketTest : public FarmWindowTest {
protected:
    static constexpr std::int64_t NOW = 50000;

    void SetUp() override {
        tablesFolder = std::string(FARM_SOURCE_DIR) + "/content/tables";
        savedGameFile = kMarketFixtures + "/player.json";
        FarmWindowTest::SetUp();
        gameClock->advance((NOW - kStartSecond) * 1000);
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        GeneratedArt::loadMainAtlas();
        GeneratedArt::loadIconAtlas();
        GeneratedArt::registerFonts();
    }

    static nlohmann::json storedSellers() {
        std::ifstream in(kMarketFixtures + "/sellers.json");
        return nlohmann::json::parse(in);
    }
    static SellerPtr storedSeller(const std::string& name) { return Seller::create(storedSellers().at(name)); }

    // Moves the game clock alone, as whole game seconds pass with nothing to draw.
    void passSeconds(std::int64_t seconds) { gameClock->advance(seconds * 1000); }

    GeneratedArt art;
};

}  // namespace orvo::test
