// The first shop guest on the production farm: a scripted guest ordering two eggs for twice their
// worth comes up the road and, its words read, is pointed at.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/object/ShopGuestLog.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"

namespace orvo::test {
namespace {

constexpr const char* EGGS = "19_7";

class ShopGuestStepTest : public StepChainTest {
protected:
    ShopGuestStepTest() : StepChainTest("guest-chain.json") {}
};

TEST_F(ShopGuestStepTest, TheScriptedGuestOrdersTwoEggsForTwiceTheirWorthAndIsPointedAt) {
    GameSession& game = startChain();
    ASSERT_EQ(currentId(), 88);
    std::shared_ptr<ShopGuestLog> guest;
    for (const auto& record : me().shopGuestLogger().all())
        if (auto found = std::dynamic_pointer_cast<ShopGuestLog>(record)) guest = found;
    ASSERT_TRUE(guest);
    const auto eggs = DataManager::current().getDataByKeyAs<Item>(EGGS);
    ASSERT_EQ(guest->costs().size(), 1u);
    EXPECT_EQ(guest->costs()[0]->key(), EGGS);
    EXPECT_EQ(guest->costs()[0]->qty(), -2);
    ASSERT_EQ(guest->gains().size(), 2u);
    EXPECT_EQ(guest->gains()[0]->key(), Param::XP_KEY);
    EXPECT_EQ(guest->gains()[0]->qty(), eggs->xp() * 2 * 2);
    EXPECT_EQ(guest->gains()[1]->key(), Param::COIN_KEY);
    EXPECT_EQ(guest->gains()[1]->qty(), eggs->coin() * 2 * 2);

    // Once its words have been read the guest is pointed at. (Its tap opens the guest's detail bar,
    // whose "ready" ends the step: that bar is being built.)
    followArrow(game, [] { return runner().tapTarget() != nullptr; }, 30);
    EXPECT_EQ(runner().tapTarget(), game.game().mapView()->finder().getChildByBlockKey("34_1"));
}

}  // namespace
}  // namespace orvo::test
