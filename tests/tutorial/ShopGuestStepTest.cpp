// The scripted shop guests on the production farm: the first orders two eggs for twice their worth,
// comes up the road and, its words read, is pointed at, then served from its bar.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/object/ShopGuestLog.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"
#include "tester/TutorialDriver.h"
#include "tutorial/steps/ShopGuestLeaveStep.h"

namespace orvo::test {
namespace {

constexpr const char* EGGS = "19_7";

class GuestBarTest : public StepChainTest {
protected:
    using StepChainTest::StepChainTest;

    // The tutorial driver plays on from the guest's arrival: it taps the guest, then the bar's button
    // the arrow shows; the guest leaves the line, and a second later the row ends.
    void expectTheGuestLeavesByItsBar(GameSession& game, int barRow) {
        TutorialDriver driver(game.app().loop(), game.app().display().touchProcessor());
        ASSERT_TRUE(game.runUntil([&] { return currentId() == barRow || driver.failed(); }, 60))
            << "no bar row; in row " << currentId();
        ASSERT_FALSE(driver.failed()) << driver.failure();
        ASSERT_TRUE(game.runUntil([] { return runner().tapTarget() != nullptr; }, 5)) << "the bar's button is pointed at";
        ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == nullptr || driver.failed(); }, 30));
        EXPECT_EQ(currentId(), barRow) << "the row waits its second";
        EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, ShopGuestLeaveStep::AFTER_LEAVING_SECONDS + 0.2));
        EXPECT_FALSE(driver.failed()) << driver.failure();
    }
};

class ShopGuestStepTest : public GuestBarTest {
protected:
    ShopGuestStepTest() : GuestBarTest("guest-chain.json") {}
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

TEST_F(ShopGuestStepTest, TheGuestServedFromItsBarLeavesAndTheRowEndsASecondLater) {
    GameSession& game = startChain();
    const std::int64_t eggs = me().findAvaQty(EGGS);
    const std::int64_t coins = me().findAvaQty(Param::COIN_KEY);
    expectTheGuestLeavesByItsBar(game, 90);
    EXPECT_EQ(me().findAvaQty(EGGS), eggs - 2) << "served with two eggs";
    EXPECT_GT(me().findAvaQty(Param::COIN_KEY), coins) << "and paid for them";
}

}  // namespace
}  // namespace orvo::test
