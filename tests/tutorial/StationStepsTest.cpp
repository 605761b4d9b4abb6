// The station's teaching chain on the production farm with its station still stopped: the station
// tapped, repaired (which opens its preset and brings the train's row in at once), the train coming
// in, the orders all for eggs and the first one filled.
#include "StepChainTest.h"

#include "data/DataManager.h"
#include "data/item/Item.h"
#include "log/object/StationLog.h"
#include "log/object/StationOrder.h"
#include "map/MapView.h"
#include "toolkit/ui/GridContainer.h"
#include "tutorial/steps/TF_195.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/station/StationWindow.h"

namespace orvo::test {
namespace {

constexpr const char* STATION_FARM = "tutorial/station-farm.json";
constexpr const char* STATION_KEY = "16_725";
constexpr const char* EGGS = "19_7";

class StationStepsTest : public StepChainTest {
protected:
    StationStepsTest() : StepChainTest("station-chain.json") {}
    GameSession& startStation() { return startChain({}, STATION_FARM); }
    static std::shared_ptr<StationLog> station() {
        return std::dynamic_pointer_cast<StationLog>(me().stationLogger().find(STATION_KEY));
    }
};

// A step that waits for the test to name its next move, in place of the train's row.
class HeldStep : public TFunc {
public:
    void afterShowWords() override {}
};

// The repair opens the preset, whose row (171) starts at once in place of the repair step while it
// still waits for its panel to close; that step's completion, due 0.25 s later, is dropped with it.
TEST_F(StationStepsTest, TheRowThatTheRepairStartsIsNotEndedByTheRepairStepsLateCompletion) {
    GameSession& game = startChain({{171, [] { return std::make_shared<HeldStep>(); }}}, STATION_FARM);
    ASSERT_EQ(currentId(), 194);
    followArrowToRow(game, 195);
    const std::shared_ptr<TFunc> repairing = runner().currentStep();
    ASSERT_TRUE(dynamic_cast<TF_195*>(repairing.get()));

    followArrowToRow(game, 171);
    EXPECT_FALSE(repairing->isLive());
    EXPECT_EQ(repairing->waitingCount(), 0u);
    EXPECT_FALSE(panelOnTheMap<HouseRepairPanel>()) << "the repair closed its panel";
    game.runFor(1);
    EXPECT_EQ(currentId(), 171) << "the train's row goes on";
    EXPECT_TRUE(runner().currentStep()) << "and has not completed";
    EXPECT_FALSE(completed("74_194")) << "the repair step was replaced, not completed";
    EXPECT_FALSE(completed("16_725"));
    EXPECT_TRUE(me().presetLogger().find(STATION_KEY)) << "the station is open";
}

TEST_F(StationStepsTest, ThePlayerFollowingTheArrowRepairsTheStationAndFillsAnOrderOfEggs) {
    GameSession& game = startStation();
    followArrowToRow(game, 223);
    followArrowToRow(game, 224);
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<StationWindow>(); }, 5));
    const std::int64_t eggs = me().findQty(EGGS);
    EXPECT_EQ(followArrowToFreePlay(game), std::vector<int>{});
    EXPECT_EQ(me().findQty(EGGS), eggs - 8) << "the first order took 8 eggs";
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_224");
}

// Every order of the station asks for 8 eggs for twice their worth; a player with fewer than 8 is
// given what is missing, one with more keeps what it has.
TEST_F(StationStepsTest, AfterTheStationsPreparationEveryOrderAsksForEightEggsAndThePlayerHoldsEnough) {
    struct Case {
        std::int64_t held;
        std::int64_t after;
    };
    for (const Case c : {Case{6, 8}, Case{0, 8}, Case{11, 11}}) {
        SCOPED_TRACE(c.held);
        std::filesystem::remove_all(dataDir);
        nlohmann::json saved = readFixture(STATION_FARM);
        saved["itemLog"][EGGS] = c.held;
        storeSavedGame(RETURNING_ID, saved);
        GameSession& game = startSession(GameSession::Options{true});
        ASSERT_TRUE(game.runUntil([] { return currentId() == 194; }, 30));
        followArrowToRow(game, 224);
        EXPECT_EQ(me().findQty(EGGS), c.after);
        const auto eggs = DataManager::current().getDataByKeyAs<Item>(EGGS);
        ASSERT_TRUE(station());
        ASSERT_EQ(station()->orders().size(), 6u);
        for (const auto& order : station()->orders()) {
            EXPECT_EQ(order->cost()->key(), EGGS);
            EXPECT_EQ(order->cost()->qty(), -8);
            EXPECT_EQ(order->xp(), 16 * eggs->xp());
            EXPECT_EQ(order->coin(), 16 * eggs->coin());
            EXPECT_FALSE(order->isComplete());
        }
        session.reset();
    }
}

}  // namespace
}  // namespace orvo::test
