#include "tests/game/GameSession.h"
#include "tests/game/MapFinger.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/tutorial/Tutorial.h"
#include "manager/TutorialManager.h"
#include "map/MapView.h"
#include "tester/TutorialDriver.h"

namespace orvo::test {
namespace {

// A later tutorial chain: the key that starts it and its rows in order. A level key ("21_<lv>") is
// reached as a player reaches it, by the harvest that fills the level's bar; any other chain starts
// from a saved game whose tutorial key is its trigger, as a restart after the trigger finds it.
struct Chain {
    const char* trigger;
    std::vector<int> rows;
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.trigger; }

bool isLevelKey(const std::string& trigger) { return trigger.rfind("21_", 0) == 0; }

// The saved game of the chain: the farm of a player after the first start, with the chain's own
// changes (level, tutorial key, the chains completed before it) laid over it.
nlohmann::json savedGameOf(const Chain& chain) {
    nlohmann::json saved = readFixture("chains/farm.json");
    saved.merge_patch(readFixture(std::string("chains/") + chain.trigger + ".json"));
    return saved;
}

// The fields of the chain farm, ripe when the game starts.
const std::vector<std::string> RIPE_FIELDS{"m_1", "m_2", "m_3", "m_4"};
// Game time for a whole chain: the driver's own limits per row fail first with the row's id.
constexpr double CHAIN_SECONDS = 1800;

class LaterChainsTest : public GameServerTest {
protected:
    void TearDown() override {
        driver.reset();
        session.reset();
    }

    // The chain's saved game in the store and the game started on it, with the driver at the controls.
    GameSession& startChain(const Chain& chain) {
        storeSavedGame(RETURNING_ID, savedGameOf(chain));
        return start();
    }
    GameSession& start() {
        driver.reset();
        GameSession& game = startSession(GameSession::Options{true});
        driver = std::make_unique<TutorialDriver>(game.app().loop(), game.app().display().touchProcessor());
        return game;
    }
    // The level's bar filled by a harvest with the sickle, in free play, as a player fills it.
    void harvestIntoTheNextLevel(GameSession& game) {
        ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
        MapFinger finger(game);
        // The camera of a larger farm may leave the fields under the quest column.
        finger.bringIntoView(*finger.viewOf(RIPE_FIELDS.front()));
        finger.strokeTheSickleOver(RIPE_FIELDS);
        finger.lift();
    }
    // Plays until the chain's last row has run and free play has begun. A chain may end by handing
    // over to a level-up, whose chain the player then plays on. A failed row leaves a picture of its
    // screen.
    ::testing::AssertionResult playToTheEnd(GameSession& game, const Chain& chain) {
        const bool played = game.runUntil([&] {
            return (ranRow(chain.rows.back()) && game.inFreePlay()) || driver->failed();
        }, CHAIN_SECONDS) && !driver->failed();
        if (played) return ::testing::AssertionSuccess();
        game.screenshot(std::string("chain-stuck-") + chain.trigger);
        return ::testing::AssertionFailure()
               << (driver->failed() ? driver->failure() : "the chain did not end") << "; in row " << currentId()
               << ", rows " << ::testing::PrintToString(driver->rowsStarted());
    }
    bool ranRow(int row) const {
        const std::vector<int>& rows = driver->rowsStarted();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }

    // Free play as the tutorial leaves it: the step flags off; the game routine, the saves, the
    // level-ups and the moving of the farm's objects on.
    static void expectFreePlayResumed(GameSession& game) {
        GameManager& manager = game.game();
        EXPECT_FALSE(me().skipCostCheck);
        EXPECT_FALSE(me().skipGainCheck);
        EXPECT_TRUE(manager.useLevelUp());
        EXPECT_TRUE(manager.useSave());
        EXPECT_TRUE(me().saveLocalStore());
        EXPECT_TRUE(manager.mapView()->useMovingBlockView);
        EXPECT_TRUE(game.inFreePlay());
        EXPECT_EQ(SuperManager::tutorialManager().currentStep(), nullptr);
    }

    static Me& me() { return SuperManager::gameManager().localPlayer(); }
    static int currentId() {
        const TutorialPtr& current = SuperManager::tutorialManager().currentTutorial();
        return current ? current->id() : 0;
    }

    std::unique_ptr<TutorialDriver> driver;
};

class LaterChainTest : public LaterChainsTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(LaterChainTest, PlaysFromItsTriggerToFreePlay) {
    const Chain& chain = GetParam();
    GameSession& game = startChain(chain);
    if (isLevelKey(chain.trigger)) {
        ASSERT_NO_FATAL_FAILURE(harvestIntoTheNextLevel(game));
    }
    ASSERT_TRUE(playToTheEnd(game, chain));

    // The chain's rows ran in their order (a retry goes back a row and comes again).
    const std::vector<int>& rows = driver->rowsStarted();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), chain.rows.front());
    auto ran = rows.begin();
    for (const int row : chain.rows) {
        ran = std::find(ran, rows.end(), row);
        ASSERT_NE(ran, rows.end()) << "row " << row << " never ran after the row before it";
    }
    EXPECT_TRUE(me().completeTutorialTriggerLogger().hasLog(chain.trigger));
    expectFreePlayResumed(game);
    // The game routine ticks on, and no row of the chain starts again.
    game.runFor(2);
    EXPECT_TRUE(game.inFreePlay());
    EXPECT_EQ(driver->rowsStarted().size(), rows.size());
}

// clang-format off
const Chain LATER_CHAINS[] = {
    {"21_2", {60, 66, 139, 81, 67, 82, 83, 68, 85, 84, 86, 115, 12, 169}},
    {"21_3", {174, 173, 147, 148, 14, 284, 131, 112, 114, 138, 226, 165, 156, 157, 158, 94, 273}},
    {"21_4", {102061, 1020611, 1020613, 1020614, 1020615, 1020616, 1020617, 10206171, 10206101, 1020610}},
    {"16_725", {171, 223, 224, 11004, 11005}},
    {"16_771", {200, 237, 235, 236, 203, 201, 202, 238, 240, 239, 241, 205, 206, 242, 243}},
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

INSTANTIATE_TEST_SUITE_P(Chains, LaterChainTest, ::testing::ValuesIn(LATER_CHAINS),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string("from_") + info.param.trigger;
                         });

}  // namespace
}  // namespace orvo::test
