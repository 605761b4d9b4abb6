#pragma once

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/GameSession.h"
#include "tests/game/MapFinger.h"
#include "tester/TutorialDriver.h"

namespace orvo::test {

// A later tutorial chain: the key that starts it and its rows in order. A level key ("21_<lv>") is
// reached as a player reaches it, by the harvest that fills the level's bar; any other chain starts
// from a saved game whose tutorial key is its trigger, as a restart after the trigger finds it. Its
// saved game is the chain farm (tests/fixtures/chains/farm.json) with the chain's own changes
// (level, tutorial key, the chains completed before it) laid over it.
struct Chain {
    const char* trigger;
    std::vector<int> rows;

    bool startsOnALevel() const { return std::string(trigger).rfind("21_", 0) == 0; }
    nlohmann::json savedGame() const {
        nlohmann::json saved = readFixture("chains/farm.json");
        saved.merge_patch(readFixture(std::string("chains/") + trigger + ".json"));
        return saved;
    }
};

inline void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.trigger; }

// The chains of the game's content after the first start's, each from its trigger.
// clang-format off
inline const std::vector<Chain> LATER_CHAINS{
    {"21_2", {60, 66, 139, 81, 67, 82, 83, 68, 85, 84, 86, 115, 12, 169}},
    {"21_3", {174, 173, 147, 148, 14, 284, 131, 112, 114, 138, 226, 165, 156, 157, 158, 94, 273}},
    {"21_4", {102061, 1020611, 1020613, 1020614, 1020615, 1020616, 1020617, 10206171, 10206101, 1020610}},
    {"21_5", {172, 10802, 108021, 10803, 10804, 10806, 10807, 1007055, 196, 269, 3, 275, 197}},
    {"16_725", {171, 223, 224, 11004, 11005}},
    {"21_8", {229, 232, 152, 286, 170, 296}},
    {"16_771", {200, 237, 235, 236, 203, 201, 202, 238, 240, 239, 241, 205, 206, 242, 243}},
    {"21_10", {100626, 100705, 1012, 1010, 1011, 292, 293, 294}},
    {"16_1083", {295, 16000, 16001}},
    {"21_12", {107011, 129, 228, 10701, 10702, 10705, 10707, 10708}},
    {"29_2", {64, 54, 135, 37, 58, 198, 136, 97, 137}},
    {"6_5", {199, 182}},
    {"76_1", {140, 132, 117}},
    {"76_2", {143}},
    {"76_3", {10394, 10395, 10397}},
    {"76_4", {1040}},
    {"76_5", {221}},
    {"76_10", {15000, 15001}},
    {"76_11", {19700, 19701}},
    {"76_12", {17000, 17001}},
    {"76_13", {15100, 15101}},
    {"76_18", {19500, 19501}},
};
// clang-format on

// The chain's saved game as the only player of the store in the folder.
inline void storeChain(const Chain& chain, const std::filesystem::path& dataDir, const std::string& playerId) {
    LocalStoreManager store("orvo", dataDir);
    store.data(LocalStoreManager::ID_KEY, playerId);
    store.data(playerId, chain.savedGame());
    store.save();
}

// A field of the chain farm, ripe when the game starts. A level's chain farm is a point of experience
// short of the level: one field's harvest reaches it and leaves the silo room for the chain's own.
constexpr const char* RIPE_FIELD = "m_1";

// The level's bar filled by a harvest with the sickle, in free play, as a player fills it.
inline void harvestIntoTheNextLevel(GameSession& game) {
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
    MapFinger finger(game);
    // The camera of a larger farm may leave the fields under the quest column.
    finger.bringIntoView(*finger.viewOf(RIPE_FIELD));
    finger.strokeTheSickleOver({RIPE_FIELD});
    finger.lift();
}

inline bool ranRow(const TutorialDriver& driver, int row) {
    const std::vector<int>& rows = driver.rowsStarted();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Game time for a whole chain: the driver's own limits per row fail first, with the row's id.
constexpr double CHAIN_SECONDS = 1800;

// Plays until the chain's last row has run and free play has begun, or the driver fails. A chain may
// end by handing over to a level-up, whose chain the player then plays on. Whether it was played.
inline bool playChain(GameSession& game, const TutorialDriver& driver, const Chain& chain) {
    return game.runUntil([&] { return (ranRow(driver, chain.rows.back()) && game.inFreePlay()) || driver.failed(); },
                         CHAIN_SECONDS) &&
           !driver.failed();
}

}  // namespace orvo::test
