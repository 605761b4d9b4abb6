#include "LaterChains.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/tutorial/Tutorial.h"
#include "manager/TutorialManager.h"
#include "map/MapView.h"
#include "tester/TutorialDriver.h"

namespace orvo::test {
namespace {

class LaterChainsTest : public GameServerTest {
protected:
    void TearDown() override {
        driver.reset();
        session.reset();
    }

    // The chain's saved game in the store and the game started on it, with the driver at the
    // controls; a chain of a level is started by the harvest that reaches it.
    GameSession& startChain(const Chain& chain) {
        storeChain(chain, dataDir, RETURNING_ID);
        GameSession& game = start();
        if (chain.startsOnALevel()) harvestIntoTheNextLevel(game);
        return game;
    }
    // The next start of the game on the same store, the driver at the controls again.
    GameSession& start() {
        driver.reset();
        GameSession& game = startSession(GameSession::Options{true});
        driver = std::make_unique<TutorialDriver>(game.app().loop(), game.app().display().touchProcessor());
        return game;
    }
    // The chain played to free play; a failed row leaves a picture of its screen.
    ::testing::AssertionResult playToTheEnd(GameSession& game, const Chain& chain) {
        if (playChain(game, *driver, chain)) return ::testing::AssertionSuccess();
        game.screenshot(std::string("chain-stuck-") + chain.trigger);
        return ::testing::AssertionFailure()
               << (driver->failed() ? driver->failure() : "the chain did not end") << "; in row " << currentId()
               << ", rows " << ::testing::PrintToString(driver->rowsStarted());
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
    static const Chain& chainOf(const std::string& trigger) {
        return *std::find_if(LATER_CHAINS.begin(), LATER_CHAINS.end(),
                             [&](const Chain& chain) { return chain.trigger == trigger; });
    }

    std::unique_ptr<TutorialDriver> driver;
};

class LaterChainTest : public LaterChainsTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(LaterChainTest, PlaysFromItsTriggerToFreePlay) {
    const Chain& chain = GetParam();
    GameSession& game = startChain(chain);
    ASSERT_FALSE(HasFatalFailure());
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
    // The game routine ticks on, and no row starts again.
    const std::size_t played = rows.size();
    game.runFor(2);
    EXPECT_TRUE(game.inFreePlay());
    EXPECT_EQ(driver->rowsStarted().size(), played);
}

INSTANTIATE_TEST_SUITE_P(Chains, LaterChainTest, ::testing::ValuesIn(LATER_CHAINS),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string("from_") + info.param.trigger;
                         });

// The level-6 chain's last row hands over to the level-up that the chain's order and wheel have
// earned while level-ups were off (the gauge has passed the span already); the level-up comes and
// starts the level-7 chain.
TEST_F(LaterChainsTest, TheLevelSixChainEndsInTheLevelUpThatStartsTheLevelSevenChain) {
    const Chain levelSix{"21_6", {167, 159, 160, 277, 268, 288, 289, 271, 270, 272}};
    constexpr int LEVEL_SEVEN_FIRST_ROW = 185;
    GameSession& game = startChain(levelSix);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.runUntil([&] { return ranRow(*driver, LEVEL_SEVEN_FIRST_ROW) || driver->failed(); }, CHAIN_SECONDS) &&
                !driver->failed())
        << driver->failure() << "; rows " << ::testing::PrintToString(driver->rowsStarted());
    const std::vector<int>& rows = driver->rowsStarted();
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + std::ptrdiff_t(levelSix.rows.size())), levelSix.rows);
    EXPECT_EQ(me().lv(), 7);
    EXPECT_EQ(me().tutorialKey(), "21_7");
    EXPECT_EQ(currentId(), LEVEL_SEVEN_FIRST_ROW);
}

// A checkpoint of a chain (a saving row) and the row after it.
struct Checkpoint {
    const char* trigger;
    int savingRow;
    int nextRow;
};

void PrintTo(const Checkpoint& checkpoint, std::ostream* out) { *out << checkpoint.trigger << "_" << checkpoint.savingRow; }

class LaterChainCheckpointTest : public LaterChainsTest, public ::testing::WithParamInterface<Checkpoint> {};

// A game ended in the row after a checkpoint starts again at that row, from the local store, and the
// chain plays on to free play.
TEST_P(LaterChainCheckpointTest, ARestartGoesOnWithTheRowAfterIt) {
    const Checkpoint& checkpoint = GetParam();
    const Chain& chain = chainOf(checkpoint.trigger);
    GameSession& game = startChain(chain);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.runUntil([&] { return currentId() == checkpoint.nextRow || driver->failed(); }, CHAIN_SECONDS) &&
                !driver->failed())
        << driver->failure();
    game.runFor(0.5);

    GameSession& again = start();
    ASSERT_TRUE(again.runUntil([] { return currentId() != 0; }, 30)) << "no row started";
    EXPECT_EQ(currentId(), checkpoint.nextRow);
    EXPECT_EQ(me().tutorialKey(), "74_" + std::to_string(checkpoint.savingRow));
    ASSERT_TRUE(playToTheEnd(again, chain));
    expectFreePlayResumed(again);
}

const Checkpoint CHECKPOINTS[] = {
    {"21_3", 173, 147},
    {"16_771", 200, 237},
    {"21_12", 107011, 129},
    {"76_3", 10395, 10397},
};

INSTANTIATE_TEST_SUITE_P(Chains, LaterChainCheckpointTest, ::testing::ValuesIn(CHECKPOINTS),
                         [](const ::testing::TestParamInfo<Checkpoint>& info) {
                             return std::string("after_") + std::to_string(info.param.savingRow);
                         });

}  // namespace
}  // namespace orvo::test
