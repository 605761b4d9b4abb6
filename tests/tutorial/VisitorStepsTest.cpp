// The visitors' teaching chain on the production farm: villagers walking in (four to stay, one only
// visiting), sitting down before the home and leaving chests.
#include "StepChainTest.h"

#include "log/object/NpcLog.h"
#include "map/MapView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"

namespace orvo::test {
namespace {

// The production farm with one resident, villager 8_4, in the first seat before the home.
constexpr const char* VISITOR_FARM = "tutorial/visitor-farm.json";

class VisitorStepsTest : public StepChainTest {
protected:
    VisitorStepsTest() : StepChainTest("visitor-chain.json") {}
    static std::shared_ptr<BlockView> viewOf(const std::string& blockKey) {
        return SuperManager::gameManager().mapView()->finder().getChildByBlockKey(blockKey);
    }
    static std::shared_ptr<NpcView> villager(const std::string& npcKey) {
        return std::dynamic_pointer_cast<NpcView>(viewOf(npcKey));
    }
};

TEST_F(VisitorStepsTest, VillagersComeSitDownAndLeaveChestsAndThoseWhoStayAreThereAtTheNextStart) {
    GameSession& game = startChain({}, VISITOR_FARM);
    ASSERT_EQ(currentId(), 161);

    // Villagers 8_4 and 8_5 are sent to their seats before the home and sit down (where they stand
    // when the seat is off the paths), 8_5 while the next steps run.
    followArrowToRow(game, 170);
    game.runFor(10);
    for (const char* npcKey : {"8_4", "8_5"}) {
        ASSERT_TRUE(villager(npcKey)) << npcKey;
        EXPECT_EQ(villager(npcKey)->movementID(), std::string(NpcView::SIT)) << npcKey;
    }

    // Each chest is gone once tapped.
    EXPECT_FALSE(viewOf("91_2"));
    EXPECT_FALSE(viewOf("91_3"));

    followArrowToRow(game, 172);
    EXPECT_TRUE(villager("8_11")) << "the visitor came";
    EXPECT_EQ(me().npcLogger().find("8_11"), nullptr) << "without a record";
    followArrowToFreePlay(game);

    // Those who stayed are residents at the next start; the visitor is gone.
    session.reset();
    GameSession& next = startSession(GameSession::Options{true});
    ASSERT_TRUE(next.runUntil([&] { return next.inFreePlay() || currentId() != 0; }, 30));
    next.runFor(1);
    for (const char* resident : {"8_3", "8_2", "8_5", "8_7"}) {
        EXPECT_TRUE(me().npcLogger().find(resident)) << resident;
        EXPECT_TRUE(villager(resident)) << resident;
    }
    EXPECT_FALSE(villager("8_11"));
}

}  // namespace
}  // namespace orvo::test
