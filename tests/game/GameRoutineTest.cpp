#include "GameSession.h"

#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "tests/support/WarningLog.h"

namespace orvo::test {
namespace {

// The shop guests of the content: "34_1" and "34_2" come from level 1, "34_3" from level 2.
class GameRoutineTest : public GameServerTest {
protected:
    // One beat of the heartbeat; the routine's additions to the shop-guest logger during it.
    std::vector<std::string> beat(GameSession& game) {
        std::vector<std::string> added;
        Me& me = game.game().localPlayer();
        const auto listener = me.shopGuestLogger().addEventListener(KeyLogger::ADD, [&](platform::Event& event) {
            if (const auto* record = event.dataAs<LogPtr>()) added.push_back((*record)->key());
        });
        game.step(1000);
        me.shopGuestLogger().removeEventListener(KeyLogger::ADD, listener);
        return added;
    }
    // As the shop-guest queue marks them when they walk in.
    static void markAllEntered(Me& me) {
        for (const auto& guest : me.shopGuestLogger().allAs<ShopGuestLog>()) guest->setEntered(true);
    }
    static std::shared_ptr<ShopGuestLog> guest(Me& me, const std::string& key) {
        return me.shopGuestLogger().findAs<ShopGuestLog>(key);
    }
};

// New guests come one a beat in table order, only from their level on, before any guest comes back.
TEST_F(GameRoutineTest, NewGuestsComeOneABeatInTableOrderFromTheirLevelOn) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    ASSERT_TRUE(guest(me, "34_1")) << "free play's first, immediate beat";
    markAllEntered(me);
    EXPECT_EQ(beat(game), std::vector<std::string>{"34_2"});
    markAllEntered(me);
    EXPECT_TRUE(beat(game).empty()) << "34_3 waits for level 2";
    me.setLv(2);
    EXPECT_EQ(beat(game), std::vector<std::string>{"34_3"});
    const auto order = guest(me, "34_3");
    EXPECT_EQ(order->startTime(), SuperManager::ticker().currentTime());
    EXPECT_EQ(order->duration(), 0);
    ASSERT_EQ(order->costs().size(), 1u) << "one kind of good";
    EXPECT_LT(order->costs().front()->qty(), 0) << "a cost of at least one";
}

// A guest sent away comes back with a new order once its start time has passed (not in the beat in
// which it is reached), one per beat; the new order is written into the store's image.
TEST_F(GameRoutineTest, ServedGuestComesBackWithANewOrderOnceItsTimeHasPassed) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    game.step(1000);
    markAllEntered(me);
    ASSERT_TRUE(beat(game).empty());
    const auto first = guest(me, "34_1");
    const auto second = guest(me, "34_2");
    const std::int32_t now = SuperManager::ticker().currentTime();
    first->setStartTime(now + 1);
    first->setEntered(false);
    second->setStartTime(now + 1);
    second->setEntered(false);
    first->costs().clear();
    second->costs().clear();
    EXPECT_TRUE(beat(game).empty()) << "a start time equal to the present is not past";
    const std::vector<std::string> firstBack = beat(game);
    ASSERT_EQ(firstBack.size(), 1u) << "one guest per beat";
    markAllEntered(me);
    guest(me, firstBack.front() == "34_1" ? "34_2" : "34_1")->setEntered(false);
    const std::vector<std::string> secondBack = beat(game);
    ASSERT_EQ(secondBack.size(), 1u);
    EXPECT_NE(secondBack, firstBack);
    for (const auto& key : {"34_1", "34_2"}) {
        EXPECT_FALSE(guest(me, key)->costs().empty()) << key << " comes with a new order";
        EXPECT_EQ(SuperManager::localStoreManager().myLog()->at("shopGuestLog")[key], guest(me, key)->toJSON())
            << key << ": the new order is journalled";
    }
}

struct BudgetCase {
    int budget;
    double draw;
    std::int64_t expected;
};

// Between half the guest's budget and the budget, truncated.
TEST(GameRoutineBudget, IsHalfTheBudgetPlusAShareOfTheOtherHalf) {
    for (const BudgetCase& c : {BudgetCase{120, 0, 60}, BudgetCase{120, 0.5, 90}, BudgetCase{120, 0.999999, 119},
                                BudgetCase{201, 0, 100}, BudgetCase{3500, 0.25, 2187}}) {
        ShopGuest shopGuest;
        shopGuest.setBudget(c.budget);
        EXPECT_EQ(MyGameRoutine::budgetOf(shopGuest, c.draw), c.expected) << c.budget << " at " << c.draw;
    }
}

// Returning guests whose definitions the tables no longer hold are passed over, each named in the
// log, and the guest who can come comes.
TEST_F(GameRoutineTest, AReturningGuestTheTablesNoLongerKnowKeepsNoOtherAway) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    game.step(1000);
    markAllEntered(me);
    ASSERT_TRUE(beat(game).empty());
    const std::int32_t now = SuperManager::ticker().currentTime();
    std::vector<std::string> unknown;
    for (int id = 90; id < 98; ++id) {
        unknown.push_back("34_" + std::to_string(id));
        me.shopGuestLogger().add(ShopGuestLog::create(unknown.back(), {{"s", now - 10}, {"d", 0}}));
    }
    const auto known = guest(me, "34_1");
    known->setStartTime(now - 1);
    known->setEntered(false);
    WarningLog log;

    std::vector<std::string> came;
    for (int beats = 0; beats < 3 && came.empty(); ++beats) came = beat(game);
    EXPECT_EQ(came, std::vector<std::string>{"34_1"}) << "the guest who can come comes";
    EXPECT_TRUE(beat(game).empty()) << "and nobody else";
    for (const auto& key : unknown) EXPECT_TRUE(log.contains(key)) << key << " is named in the log";
}

}  // namespace
}  // namespace orvo::test
