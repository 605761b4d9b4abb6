// The fruit tree's teaching pair on the production farm, whose apple tree holds 3 apples: the tree
// tapped to open its panel, then the sickle; the panel closed with 2 or more apples left sends the
// player back to the tree.
#include "StepChainTest.h"

#include "log/object/FruitTreeLog.h"
#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "tutorial/steps/TF_232.h"
#include "ui/panel/FruitTreeGatherPanel.h"

namespace orvo::test {
namespace {

class FruitTreeStepsTest : public StepChainTest {
protected:
    FruitTreeStepsTest() : StepChainTest("fruit-chain.json") {}
};

TEST_F(FruitTreeStepsTest, ThePanelClosedWithApplesLeftRunsTheTreeStepAgainKeepingTheSickleStep) {
    GameSession& game = startChain();
    ASSERT_EQ(currentId(), 229);
    followArrowToRow(game, 232);
    ASSERT_TRUE(panelOnTheMap<FruitTreeGatherPanel>()) << "the tap on the tree opened its panel";
    const std::shared_ptr<TFunc> sickle = runner().currentStep();
    ASSERT_TRUE(game.runUntil([] { return runner().tapTarget() != nullptr; }, 5)) << "the sickle is pointed at";
    const auto tree = panelOnTheMap<FruitTreeGatherPanel>()->fruitTreeView();
    ASSERT_GE(tree->fruitTreeLog()->qty(), TF_232::GATHERED_BELOW);

    // The panel goes, as when the player taps beside it, with every apple still on the tree.
    game.game().mapView()->hidePanels();
    ASSERT_TRUE(game.runUntil([] { return currentId() == 229; }, 2)) << "back to the tree";
    EXPECT_FALSE(completed("74_229")) << "the sickle step was left, not completed";

    followArrowToRow(game, 232);
    EXPECT_EQ(runner().currentStep(), sickle) << "the same step object runs again";
}

}  // namespace
}  // namespace orvo::test
