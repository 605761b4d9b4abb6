// Order making with a scripted random source (budgets, order lines, rewards), the station's
// boards and cycle, truck deliveries and villager orders.
#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "data/meta/Shopping.h"
#include "data/meta/TruckGuest.h"
#include "helper/OrderHelper.h"
#include "log/KeyLogger.h"
#include "log/LogClass.h"
#include "log/object/GarageLog.h"
#include "log/object/NpcLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "manager/OrderManager.h"
#include "test_player_records_fixture.h"

namespace orvo::records_test {
namespace {

// Quantity lists as {key: qty} in list order, for compact expectations.
using Lines = std::vector<std::pair<std::string, int>>;

// Entries keep their order and their sign, so a cost shows up as a negative quantity.
Lines linesOf(const DataQtyList& list) {
    Lines lines;
    for (const auto& entry : list) lines.emplace_back(entry->key(), entry->qty());
    return lines;
}

ShoppingPtr wish(int cID, int mID, int qty, int lv = 1) { return Shopping::make(cID, mID, qty, lv); }

using OrderMakingTest = RecordsTest;

TEST_F(OrderMakingTest, BudgetOrders) {
    struct Case {
        std::string name;
        ShoppingList wishes;
        std::vector<double> draws;
        int maxOrderNum;
        double ratio;
        std::int64_t budget;
        std::int64_t myLv;
        Lines costs;
        Lines gains;
    };
    // The expected numbers follow from the worth of one unit in coin and experience: melon 30 and
    // 2, corn 10 and 3, feed 5 and 1. A budget of 100 therefore buys 3 melons although 5 are
    // wished. Their 90 coin become 180 at ratio 2.0 and 31.5, cut to 31, at 0.35, while the
    // experience stays at 6. The budget of 29 in the last case falls one coin short of a melon.
    const std::vector<Case> cases = {
        {"a single candidate gets its whole cap", {wish(70, 3, 5)}, {0.5, 0.0}, 1, 2.0, 100, 5,
         {{"70_3", -3}}, {{"18_2", 180}, {"18_1", 6}}},
        {"coin is truncated once after the ratio; experience ignores it", {wish(70, 3, 5)}, {0.5, 0.0}, 1, 0.35, 100, 5,
         {{"70_3", -3}}, {{"18_2", 31}, {"18_1", 6}}},
        // Sorted: melon (gap 0.5), corn (4.1), rice (4.2); the first shuffle step moves corn to the
        // front; 0.99 orders 3 corn; then melon is dearer than the 10 coin left and ends it.
        {"a dearer candidate ends the making", {wish(70, 2, 3), wish(70, 3, 5), wish(70, 1, 50)},
         {0.1, 0.5, 0.2, 0.3, 0, 0, 0, 0, 0.99}, 3, 1.0, 40, 5, {{"70_2", -3}}, {{"18_2", 30}, {"18_1", 9}}},
        {"goods worth no coin are never ordered", {wish(19, 2, 10)}, {0.5, 0.0}, 1, 2.0, 100, 1, {},
         {{"18_2", 0}, {"18_1", 0}}},
        // Order as listed (no moves); rice is drawn 0 and dropped, corn and feed make the two lines.
        {"a line drawn at 0 does not count", {wish(70, 1, 50), wish(70, 2, 3), wish(19, 1, 10)},
         {0.1, 0.2, 0.3, 0, 0, 0, 0, 0, 0.0, 0.5, 0.5}, 2, 1.0, 1000, 1, {{"70_2", -2}, {"19_1", -10}},
         {{"18_2", 70}, {"18_1", 16}}},
        {"nothing open at the level leaves both lists empty", {wish(70, 3, 5)}, {}, 1, 2.0, 100, 4, {}, {}},
        {"nothing within the budget leaves both lists empty", {wish(70, 3, 5)}, {}, 1, 2.0, 29, 5, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draws.clear();
        script(c.draws);
        // Both lists start with a leftover entry, which proves that makeOrders replaces their
        // content, even in the cases where nothing can be ordered.
        DataQtyList gains = {DataQty::make("18_3", 1)};
        DataQtyList costs = {DataQty::make("70_1", -1)};
        SuperManager::orderManager().makeOrders(gains, costs, c.wishes, c.maxOrderNum, c.ratio, c.budget, c.myLv);
        EXPECT_EQ(linesOf(costs), c.costs);
        EXPECT_EQ(linesOf(gains), c.gains);
    }
}

TEST_F(OrderMakingTest, VillagerOrderQuantitiesGrowWithTheLevel) {
    struct Case {
        std::int64_t level;
        double draw;
        int qty;
    };
    // The quantity runs from 1 up to a limit of 3 plus one for each ten levels: 3 at level 9, 4 at
    // level 10 and 5 at level 20.
    for (const Case c : {Case{1, 0.0, 1}, Case{9, 0.999, 3}, Case{10, 0.999, 4}, Case{20, 0.999, 5}}) {
        player.level = c.level;
        draws.clear();
        // The first draw picks the wish, of which there is just one here, and the second sets the
        // quantity.
        script({0.0, c.draw});
        DataQtyList orders, gains;
        OrderHelper::makeOrdersAndGains(orders, gains, {wish(70, 2, 50)}, 1, 1.0);
        EXPECT_EQ(linesOf(orders), (Lines{{"70_2", -c.qty}})) << c.level;
        // Each corn pays 3 experience and 10 coin. The 50 in the wish does not enter into it, as
        // villager quantities follow the player's level.
        EXPECT_EQ(linesOf(gains), (Lines{{"18_1", 3 * c.qty}, {"18_2", 10 * c.qty}})) << c.level;
    }
}

TEST_F(OrderMakingTest, VillagerOrdersNeedTheWishLevelToo) {
    DataQtyList orders = {DataQty::make("70_1", -1)}, gains = {DataQty::make("18_1", 1)};
    // The player is at level 1. Corn is open there, but this wish asks for level 2; the melon wish
    // asks for level 1, but melon itself opens at 5. With both turned away, the leftover entries
    // must go too.
    OrderHelper::makeOrdersAndGains(orders, gains, {wish(70, 2, 1, 2), wish(70, 3, 1, 1)}, 1, 1.0);
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(gains.empty());
}

TEST_F(OrderMakingTest, WorthOfACostList) {
    const auto gains = OrderHelper::getXpCoinGain({DataQty::make("70_2", -2), DataQty::make("70_404", -9)}, 2.0);
    // Two corn at ratio 2.0 give 2 * 3 * 2 = 12 experience and 2 * 10 * 2 = 40 coin. Here the
    // ratio applies to both, unlike in makeOrders. The key without a definition adds nothing.
    EXPECT_EQ(linesOf(gains), (Lines{{"18_1", 12}, {"18_2", 40}}));
}

TEST_F(OrderMakingTest, VillagerRecordMakesThreeLinesFromProductsAndFruit) {
    // Wishes in registry order: feed, gift, rice, corn (melon is above level 1). Positions 0, 1
    // and 2 are drawn (repeats redrawn), then 3, 1 and 1 units.
    script({0.0, 0.0, 0.3, 0.0, 0.6, 0.999, 0.0, 0.0});
    const auto npc = NpcLog::make(*DataManager::current().getDataByKeyAs<Npc>("8_2"), now(), 1800);
    EXPECT_EQ(linesOf(npc->costs()), (Lines{{"19_1", -3}, {"19_2", -1}, {"70_1", -1}}));
    // The coin is 3 feed at 5 plus one rice at 2, which makes 17; the gift is worth no coin but
    // does add experience.
    EXPECT_EQ(linesOf(npc->gains()), (Lines{{"18_1", 8}, {"18_2", 17}}));
    // Of the 1800 s given at creation, 100 have passed.
    EXPECT_EQ(npc->calcLuckyLeftTime(now() + 100), 1700);
    EXPECT_EQ(npc->seq(), 2);
    EXPECT_FALSE(npc->hasSpin());
}

class StationBoardTest : public RecordsTest {
protected:
    StationLogPtr station = std::make_shared<StationLog>("16_725", 0, 14400);

    std::vector<std::string> boardKeys() const {
        std::vector<std::string> keys;
        for (const auto& order : station->orders()) keys.push_back(order->cost() ? order->cost()->key() : "");
        // An order without a cost appears as an empty key, so a half-made board fails the
        // comparison instead of dereferencing null.
        return keys;
    }
};

TEST_F(StationBoardTest, LayoutsByTheNumberOfWishesDrawn) {
    const std::string corn = "70_2", feed = "19_1";
    struct Case {
        std::vector<double> draws;
        std::vector<std::string> board;
    };
    // In these rows a first draw of 0.0 puts one wish on the whole board, while 0.5 and 0.9 give
    // two. The next draws pick the wishes in order, so the last row has feed in front. The final
    // draw sets the split: 0.2 gives three and three, 0.7 gives two and four.
    const std::vector<Case> cases = {
        {{0.0, 0.0}, {corn, corn, corn, corn, corn, corn}},
        {{0.9, 0.0, 0.6, 0.2}, {corn, corn, corn, feed, feed, feed}},
        {{0.9, 0.0, 0.6, 0.7}, {corn, corn, feed, feed, feed, feed}},
        {{0.5, 0.6, 0.0, 0.2}, {feed, feed, feed, corn, corn, corn}},
    };
    for (const auto& c : cases) {
        draws.clear();
        script(c.draws);
        // The same station is used for each row, so making orders has to replace the previous
        // board completely.
        station->makeOrders(2.0);
        EXPECT_EQ(boardKeys(), c.board);
        for (const auto& order : station->orders()) EXPECT_FALSE(order->isComplete());
    }
}

TEST_F(StationBoardTest, OrdersPayByTheWishQuantityAndTheBonusByTheSixth) {
    script({0.9, 0.0, 0.6, 0.2});
    station->makeOrders(2.0);
    const auto& corn = station->orders().front();
    // Five corn at ratio 2.0 pay 5 * 3 * 2 = 30 experience and 5 * 10 * 2 = 100 coin; nine feed
    // pay 18 and 90. Three orders of each add up to 144 experience and 570 coin, and a tenth of
    // that, cut to whole numbers, is the 14 and 57 of the bonus.
    EXPECT_EQ(corn->cost()->qty(), -5);
    EXPECT_EQ(corn->xp(), 30);
    EXPECT_EQ(corn->coin(), 100);
    const auto& feed = station->orders().back();
    EXPECT_EQ(feed->cost()->qty(), -9);
    EXPECT_EQ(feed->xp(), 18);
    EXPECT_EQ(feed->coin(), 90);
    // 10% of the six orders' worth; 9 feed in the sixth order give 9 / 5 + 1 diamonds.
    EXPECT_EQ(linesOf(station->completeGains()), (Lines{{"18_1", 14}, {"18_2", 57}, {"18_3", 2}}));

    // Level 5 opens melon, which these draws place in the sixth order. The bonus diamonds, the
    // last entry of the gains, depend on that order and so change with it.
    player.level = 5;
    draws.clear();
    script({0.9, 0.0, 0.5, 0.9});
    station->makeOrders(2.0);
    EXPECT_EQ(station->orders().back()->cost()->key(), "70_3");
    EXPECT_EQ(station->completeGains().back()->qty(), 3);
}

TEST_F(StationBoardTest, WithoutAnOpenWishTheStationStaysClosedUntilOneOpens) {
    // At level 0 none of the station's wishes is open, so no order can be made.
    player.level = 0;
    auto fresh = std::make_shared<StationLog>("16_725", now(), 14400);
    EXPECT_TRUE(fresh->isClosed()) << "a new station has no board yet";
    fresh->startNowWithDelay(14400, 14400);
    EXPECT_TRUE(fresh->isClosed());
    EXPECT_FALSE(fresh->isIng()) << "no cycle runs on a board that cannot be filled";
    EXPECT_TRUE(fresh->isOutdated()) << "so the next tap tries again";

    player.level = 1;
    // The update tries again to fill the board and succeeds now that the level has opened a wish.
    fresh->update(now(), 14400, 14400);
    EXPECT_FALSE(fresh->isClosed());
    EXPECT_EQ(fresh->orders().size(), 6u);

    // A filled board whose next cannot be made closes instead of running the filled one again.
    const std::int64_t start = fresh->startTime();
    for (const auto& order : fresh->orders()) order->complete();
    player.level = 0;
    fresh->next(14400, 14400);
    EXPECT_TRUE(fresh->isClosed());
    EXPECT_EQ(fresh->startTime(), start) << "the cycle does not move";
    EXPECT_FALSE(fresh->isWaiting());
    // Skipping has no running cycle to end on a closed station, so the start time must stay as it
    // was.
    fresh->skipIng(14400);
    EXPECT_EQ(fresh->startTime(), start);
}

TEST_F(StationBoardTest, ASavedBoardOfAnotherSizeIsMadeSix) {
    // The saved list holds two orders; the new board has six regardless of how many slots the
    // record came with.
    auto saved = StationLog::create("16_725", {{"l", {{{"co", 1}}, {{"co", 1}}}}});
    saved->makeOrders(2.0);
    EXPECT_EQ(saved->orders().size(), 6u);
}

TEST_F(StationBoardTest, CycleStatesAroundACompletedBoard) {
    const std::int64_t t = now();
    station->next(14400, 14400);
    struct Step {
        std::int64_t at;
        bool ing, waiting, nextIng, outdated;
    };
    // Offsets are seconds after the board was completed. The wait lasts 14400 s and the next cycle
    // another 14400. The limits 0, 14400 and 28800 belong to none of the states, so each state
    // starts one second after its limit and ends one second before the next.
    const std::vector<Step> steps = {
        {0, false, false, false, false},          {1, false, true, false, false},
        {14399, false, true, false, false},       {14400, false, false, false, false},
        {14401, false, false, true, false},       {28799, false, false, true, false},
        {28800, false, false, false, false},      {28801, false, false, false, true},
    };
    for (const auto& s : steps) {
        // Turns the offset from t into a step from the present, since advance() only moves the
        // clock forward by a difference.
        advance(t + s.at - now());
        EXPECT_EQ(station->isIng(), s.ing) << s.at;
        EXPECT_EQ(station->isWaiting(), s.waiting) << s.at;
        EXPECT_EQ(station->isNextIng(), s.nextIng) << s.at;
        EXPECT_EQ(station->isOutdated(), s.outdated) << s.at;
    }
    // The tap in the next cycle's first second starts it; it then runs to its end.
    const std::int64_t t2 = now();
    station->next(14400, 14400);
    advance(14401);
    station->next_2();
    // The cycle counts from the end of the wait and not from the tap one second later, so a late
    // tap shortens the running time. That is why 14398 s more still leave it running and one
    // further second ends it.
    EXPECT_EQ(station->startTime(), t2 + 14400);
    EXPECT_TRUE(station->isIng());
    advance(14398);
    EXPECT_TRUE(station->isIng());
    advance(1);
    EXPECT_FALSE(station->isIng());
}

TEST_F(StationBoardTest, OutdatedStationRealignsToItsCycleGrid) {
    auto outdated = std::make_shared<StationLog>("16_725", now() - 1000, 100, nullptr, nullptr, 1, 50);
    ASSERT_TRUE(outdated->isOutdated());
    outdated->update(now(), 100, 50);
    // After the delay of 50 s the next cycle was due 950 s ago, and from there one begins every
    // 100 + 50 = 150 s. Six of them cover 900 s, so the latest began 50 s ago and is still
    // running.
    EXPECT_EQ(outdated->startTime(), now() - 50);
    EXPECT_TRUE(outdated->isIng());

    // Without a cycle length there is no grid: the station starts over instead of dividing by 0.
    outdated->update(now(), 0, 0);
    EXPECT_EQ(outdated->startTime(), now());
}

TEST_F(StationBoardTest, SkipsEndTheRunningCycleOrStartTheNext) {
    station->start(now() - 100, 14400);
    station->skipIng(14400);
    EXPECT_EQ(station->leftTime(), 0);
    station->setDelay(600);
    // The wait does not include its own first moment, so the clock has to move before isWaiting()
    // can be true.
    advance(10);
    EXPECT_TRUE(station->isWaiting());
    station->skipWaiting();
    // Ending the wait starts the cycle at the present moment, although 590 of the 600 s were still
    // to go.
    EXPECT_EQ(station->startTime(), now());
    EXPECT_TRUE(station->isIng());
}

class TruckDeliveryTest : public RecordsTest {
protected:
    KeyLogger truckGuests{"truckGuestLog", LogClass::of<TruckGuestLog>("TruckGuestLog")};
};

TEST_F(TruckDeliveryTest, RewardIsTheChosenOrdersSummedPerKey) {
    auto diner = TruckGuestLog::create("22_1", {{"g", {{{"k", "18_2"}, {"q", 60}}, {{"k", "18_1"}, {"q", 3}}}}});
    auto unknown = TruckGuestLog::create("22_9", {{"g", {{{"k", "18_2"}, {"q", 40}}}}});
    auto garage = GarageLog::make("16_767", now());
    std::vector<std::string> announced;
    truckGuests.addEventListener(KeyLogger::ADD, [&](platform::Event&) { announced.push_back("add"); });

    garage->startTruck(now(), 600, {diner, unknown}, truckGuests);
    Lines reward = linesOf(garage->gains());
    // Sorted because the test cares about the sum for each key and not about the order in which
    // the keys were met.
    std::sort(reward.begin(), reward.end());
    // The coin of both customers is added, 60 + 40 = 100, while the 3 experience come from the
    // first alone.
    EXPECT_EQ(reward, (Lines{{"18_1", 3}, {"18_2", 100}}));
    EXPECT_EQ(garage->truckGuestKeys(), (std::vector<std::string>{"22_1", "22_9"}));
    // Neither customer was in the list before, so startTruck adds both, including the one whose
    // key has no definition.
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_FALSE(garage->isWaiting());
    EXPECT_FALSE(garage->isRewarded());
    // Each customer left with its next order; the garage keeps what was chosen.
    EXPECT_NE(linesOf(diner->gains()), (Lines{{"18_2", 60}, {"18_1", 3}}));
    EXPECT_EQ(diner->qty(), 1);
    // A customer is available strictly after its time has run out: not yet at 600 s, but at 601.
    EXPECT_FALSE(diner->isAva(now() + 600));
    EXPECT_TRUE(diner->isAva(now() + 601));

    advance(600);
    EXPECT_TRUE(garage->isComplete());
    garage->finish();
    EXPECT_TRUE(garage->isWaiting());
    EXPECT_TRUE(garage->isRewarded());
    EXPECT_EQ(garage->qty(), 2);
    // A start time of 0 marks a garage with no truck under way, the state from which the next
    // delivery can begin.
    EXPECT_EQ(garage->startTime(), 0);
}

TEST_F(TruckDeliveryTest, SkippingFreesTheCustomersAtOnce) {
    auto diner = TruckGuestLog::create("22_1", {});
    // The customer has to be in the list that skip() receives, because the garage keeps just the
    // keys of those it serves.
    truckGuests.add(diner);
    auto garage = GarageLog::make("16_767", now());
    garage->startTruck(now(), 600, {diner}, truckGuests);
    EXPECT_FALSE(garage->isTruckIn());
    advance(100);
    garage->skip(now(), truckGuests);
    EXPECT_TRUE(garage->isComplete());
    EXPECT_TRUE(garage->isTruckIn());
    // Availability begins one second after the end time, so even a customer freed at once needs
    // the clock to move on.
    advance(1);
    EXPECT_TRUE(diner->isAva(now()));
}

TEST_F(TruckDeliveryTest, NewCustomerOrdersWithinHalfToAllOfItsBudget) {
    const auto& definition = *DataManager::current().getDataByKeyAs<TruckGuest>("22_1");
    // Budget 500 (draw 0); rice, feed and gift in list order; 0.5 of rice's 0..50 orders 25, 0.999
    // of feed's 0..10 orders 10, and two lines end the order before the gift.
    script({0.0, 0.1, 0.2, 0.3, 0, 0, 0, 0, 0, 0.5, 0.999});
    const auto guest = TruckGuestLog::makeNew(definition, now());
    EXPECT_EQ(guest->startTime(), now());
    EXPECT_EQ(guest->duration(), 0);
    EXPECT_EQ(linesOf(guest->costs()), (Lines{{"70_1", -25}, {"19_1", -10}}));
    // 25 rice at 2 coin and 10 feed at 5 make 100, which is within half to all of the budget of
    // 500 once doubled to 200 as payment; the 35 experience, one for each unit, are not doubled.
    EXPECT_EQ(linesOf(guest->gains()), (Lines{{"18_2", 200}, {"18_1", 35}}));
    EXPECT_EQ(guest->truckGuestSeq(), 3);
    // A customer whose key has no definition gets the fixed missing value instead of a null
    // dereference.
    EXPECT_EQ(TruckGuestLog::create("22_9", {})->truckGuestSeq(), TruckGuestLog::MISSING_SEQ);
}

}  // namespace
}  // namespace orvo::records_test
