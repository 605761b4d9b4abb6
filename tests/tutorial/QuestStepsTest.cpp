// The quest column's teaching chain on the production farm, which has no quest yet: the first quests
// given, one opened, a goal's hint followed to its place on the farm, the quest opened again and
// closed, and the quests that follow given.
#include "StepChainTest.h"

#include "map/MapViewContainer.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/gnb/GNBQuestPanel.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestWindow.h"

namespace orvo::test {
namespace {

class QuestStepsTest : public StepChainTest {
protected:
    QuestStepsTest() : StepChainTest("quest-chain.json") {}
    static std::size_t columnCells() {
        return SuperManager::gameManager().gnbContainer()->gnbQuestPanel()->gridContainer()->symbols().size();
    }
};

TEST_F(QuestStepsTest, ThePlayerFollowingTheArrowOpensTheFirstQuestFollowsAHintAndClosesTheQuest) {
    GameSession& game = startChain();
    ASSERT_EQ(currentId(), 112);
    EXPECT_FALSE(me().questLogger().all().empty()) << "the first quests are given at the start";

    // The words show only once the column has been rebuilt from them, 0.3 s later.
    game.runFor(0.2);
    EXPECT_FALSE(game.top<WordWindow>());
    ASSERT_TRUE(game.runUntil([&] { return game.top<WordWindow>() != nullptr; }, 1));
    EXPECT_GE(columnCells(), 1u);

    EXPECT_EQ(followArrowToRow(game, 138), (std::vector<int>{114, 138}));
    ASSERT_TRUE(game.top<QuestWindow>());
    ASSERT_TRUE(game.top<QuestWindow>()->hintPanel()) << "the hint balloon ended the hint step";

    // The hint's go button closes the windows and moves the camera: its end completes the step.
    EXPECT_EQ(followArrowToRow(game, 117), (std::vector<int>{117}));
    EXPECT_FALSE(game.top<QuestWindow>());

    EXPECT_EQ(followArrowToFreePlay(game), (std::vector<int>{132, 140}));
    EXPECT_TRUE(game.isStarted<QuestWindow>()) << "the last step ends when the window has started";
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_140");
}

}  // namespace
}  // namespace orvo::test
