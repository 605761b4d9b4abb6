// The first deliveries on the production farm whose garage has no truck yet: the truck shop, the
// first truck for nothing, two prepared orders, the truck sent and its trip skipped.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/object/GarageLog.h"
#include "log/object/TruckGuestLog.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageWindow.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

constexpr const char* TRUCK_FARM = "tutorial/truck-farm.json";
constexpr const char* GARAGE_KEY = "16_767";
constexpr const char* EGGS = "19_7";
constexpr const char* MILK = "19_11";

class TruckStepsTest : public StepChainTest {
protected:
    TruckStepsTest() : StepChainTest("truck-chain.json") {}
    static std::shared_ptr<GarageLog> garage() {
        return std::dynamic_pointer_cast<GarageLog>(me().garageLogger().find(GARAGE_KEY));
    }
    // The cost and worth of the order window's cell.
    static std::vector<std::string> orderOf(const GridSymbol& cell) {
        const auto order = dynamic_cast<const TruckGuestLogSymbol&>(cell).truckGuestLog();
        std::vector<std::string> described;
        for (const auto& cost : order->costs()) described.push_back(cost->key() + " x " + std::to_string(cost->qty()));
        for (const auto& gain : order->gains()) described.push_back(gain->key() + " = " + std::to_string(gain->qty()));
        return described;
    }
    static std::vector<std::string> expectedOrder(const std::string& good) {
        const auto item = DataManager::current().getDataByKeyAs<Item>(good);
        return {good + " x -1", std::string(Param::COIN_KEY) + " = " + std::to_string(item->coin()),
                std::string(Param::XP_KEY) + " = " + std::to_string(item->xp())};
    }
};

TEST_F(TruckStepsTest, ThePlayerFollowingTheArrowBuysTheFirstTruckFreeSendsItWithThePreparedOrderAndSkipsTheTrip) {
    GameSession& game = startChain({}, TRUCK_FARM);
    ASSERT_EQ(currentId(), 163);
    const std::int64_t coins = me().findQty(Param::COIN_KEY);

    followArrowToRow(game, 118);
    ASSERT_TRUE(garage());
    EXPECT_FALSE(garage()->truckKey().empty()) << "the first truck is the garage's";
    EXPECT_EQ(me().findQty(Param::COIN_KEY), coins) << "for nothing";

    // The order window shows the two prepared orders first, milk before eggs.
    followArrowToRow(game, 120);
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<GarageWindow>(); }, 5));
    GridContainer* cells = game.top<GarageWindow>()->gridContainer();
    ASSERT_TRUE(cells);
    ASSERT_GE(cells->symbols().size(), 2u);
    EXPECT_EQ(orderOf(*cells->symbols()[0]), expectedOrder(MILK));
    EXPECT_EQ(orderOf(*cells->symbols()[1]), expectedOrder(EGGS));

    EXPECT_EQ(followArrowToFreePlay(game), (std::vector<int>{150, 141, 155}));
    EXPECT_FALSE(game.top<GarageProgressWindow>());
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_155");
}

// One of each good is made available before the orders are shown: nothing is added to a silo that
// has some, exactly enough to one that has none.
TEST_F(TruckStepsTest, ThePreparedOrdersFindOneOfEachGoodAvailable) {
    struct Case {
        std::int64_t eggs;
        std::int64_t milk;
        std::int64_t eggsAfter;
        std::int64_t milkAfter;
    };
    for (const Case c : {Case{6, 0, 6, 1}, Case{0, 3, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.eggs) + " eggs, " + std::to_string(c.milk) + " milk");
        std::filesystem::remove_all(dataDir);
        nlohmann::json saved = readFixture(TRUCK_FARM);
        saved["itemLog"][EGGS] = c.eggs;
        saved["itemLog"][MILK] = c.milk;
        storeSavedGame(RETURNING_ID, saved);
        GameSession& game = startSession(GameSession::Options{true});
        ASSERT_TRUE(game.runUntil([] { return currentId() == 163; }, 30));
        followArrowToRow(game, 164);
        EXPECT_EQ(me().findAvaQty(EGGS), c.eggsAfter);
        EXPECT_EQ(me().findAvaQty(MILK), c.milkAfter);
        EXPECT_FALSE(me().skipCostCheck);
        session.reset();
    }
}

}  // namespace
}  // namespace orvo::test
