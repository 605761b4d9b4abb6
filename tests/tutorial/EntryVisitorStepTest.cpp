// Villager 8_6 arriving through the farm's entry on the production farm: a resident from the start
// of the step, walked six cells in, then tapped by the player.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/object/NpcLog.h"
#include "map/MapView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"

namespace orvo::test {
namespace {

class EntryVisitorStepTest : public StepChainTest {
protected:
    EntryVisitorStepTest() : StepChainTest("entry-chain.json") {}
};

TEST_F(EntryVisitorStepTest, TheVillagerComesInSixCellsStaysAsAResidentAndItsTapEndsTheStep) {
    GameSession& game = startChain();
    ASSERT_EQ(currentId(), 221);
    const auto record = std::dynamic_pointer_cast<NpcLog>(me().npcLogger().find("8_6"));
    ASSERT_TRUE(record) << "the record is the player's from the step's start";
    EXPECT_EQ(record->duration(), DataManager::current().getDataByKeyAs<Npc>("8_6")->luckyDelay());

    followArrow(game, [] { return runner().tapTarget() != nullptr; }, 30);
    const auto villager = game.game().mapView()->finder().getChildByBlockKey("8_6");
    ASSERT_TRUE(villager);
    EXPECT_EQ(runner().tapTarget(), villager);
    EXPECT_EQ(villager->gridX(), -2);
    EXPECT_EQ(villager->gridY(), -6) << "six cells in from the entry (-2, 0)";

    followArrowToFreePlay(game);
    EXPECT_TRUE(stored()["npcLog"].contains("8_6")) << "saved with the step's checkpoint";
}

}  // namespace
}  // namespace orvo::test
