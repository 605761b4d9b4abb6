// The co-op building's teaching chain on the production farm: the building opened, its goal, needs
// and rewards shown, three helpers seated, the work started, finished at once and rewarded.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/meta/Quest.h"
#include "eventType/EventType.h"
#include "log/object/CoopLog.h"
#include "manager/WindowManager.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopRewardWindow.h"
#include "ui/coop/CoopWindow.h"

namespace orvo::test {
namespace {

constexpr const char* COOP_KEY = "85_2";
// The chain of tests/fixtures/tutorial/coop-chain.json after its first row, 237.
const std::vector<int> CHAIN_AFTER_FIRST_ROW{235, 236, 203, 201, 202, 238, 240, 239, 241, 205, 206, 242, 243};

class CoopStepsTest : public StepChainTest {
protected:
    CoopStepsTest() : StepChainTest("coop-chain.json") {}
    static std::shared_ptr<CoopLog> coop() { return me().coopLogger().findAs<CoopLog>(COOP_KEY); }
};

TEST_F(CoopStepsTest, ThePlayerFollowingTheArrowSeatsThreeHelpersFinishesTheWorkAtOnceAndTakesTheReward) {
    GameSession& game = startChain();
    ASSERT_EQ(currentId(), 237);

    EXPECT_EQ(followArrowToRow(game, 206), std::vector<int>(CHAIN_AFTER_FIRST_ROW.begin(), CHAIN_AFTER_FIRST_ROW.end() - 2));
    ASSERT_TRUE(coop());
    std::set<std::string> seated;
    for (const auto& [seat, npc] : coop()->npcSelection().items()) seated.insert(npc.get<std::string>());
    EXPECT_EQ(seated, (std::set<std::string>{"8_1", "8_4", "8_5"})) << "a helper in each of the three seats";

    followArrowToRow(game, 242);
    ASSERT_TRUE(game.runUntil([] { return runner().tapTarget() != nullptr; }, 5));
    EXPECT_TRUE(me().skipCostCheck) << "finishing at once is free while the step waits";

    // The reward window that ends the finishing step is already up when the next step starts; the
    // words go on with it.
    EXPECT_EQ(followArrowToFreePlay(game), (std::vector<int>{243}));
    EXPECT_FALSE(me().skipCostCheck);
    EXPECT_FALSE(game.top<CoopRewardWindow>());
    EXPECT_TRUE(completed("74_242"));
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_243");
    EXPECT_FALSE(me().hasCost(Param::DIA_KEY, -1000)) << "a cost check fails again without the flag";
}

// A quest completed while the finishing step waits starts its own row in place of it: cost checks
// come back on with the step's end, and a later start of the reward window completes nothing.
TEST_F(CoopStepsTest, TheFinishingStepReplacedWhileItWaitsLeavesCostChecksOn) {
    GameSession& game = startChain();
    followArrowToRow(game, 242);
    ASSERT_TRUE(game.runUntil([] { return runner().tapTarget() != nullptr; }, 5));
    ASSERT_TRUE(me().skipCostCheck);
    const std::shared_ptr<TFunc> finishing = runner().currentStep();

    const auto quest = DataManager::current().getDataByKeyAs<Quest>("76_1");
    ASSERT_TRUE(quest);
    game.game().main().dispatchEventWith(EventType::QUEST_COMPLETE, false, quest);
    ASSERT_EQ(currentId(), 999);
    EXPECT_FALSE(finishing->isLive());
    EXPECT_FALSE(me().skipCostCheck);
    EXPECT_FALSE(me().hasCost(Param::DIA_KEY, -1000));

    SuperManager::windowManager().removeAllWindows();
    SuperManager::windowManager().openCoopRewardWindow(
        std::dynamic_pointer_cast<CoopView>(game.game().mapView()->finder().getChildByBlockKey(COOP_KEY)));
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<CoopRewardWindow>(); }, 5));
    game.runFor(0.5);
    EXPECT_EQ(currentId(), 999);
    EXPECT_FALSE(completed("74_242"));
}

}  // namespace
}  // namespace orvo::test
