/*
 * Checks the guild's stored records and the rules worked out from them: levels, order completion,
 * shares, text cutting and the change from one order to the next. Records go through create() and
 * toJSON(), first against fixtures and then against their own output, and reset() is checked for
 * what it adds, keeps or replaces. The rules are mostly tables of small cases whose numbers sit on
 * a boundary or show which way a fraction is cut. No window or store takes part.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "GuildTest.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "helper/OrderHelper.h"
#include "log/guild/GuildOrder.h"

namespace orvo::test {
namespace {

// Any kind other than "guild" and "order" is taken for a member, whose id is passed separately
// from its saved record. The lookup is on a const json, so every fixture entry must have the keys
// used for its kind.
nlohmann::json written(const nlohmann::json& c) {
    const std::string kind = c["kind"];
    if (kind == "guild") return Guild::create(c["saved"])->toJSON();
    if (kind == "order") return GuildOrder::create(c["saved"])->toJSON();
    return GuildMember::create(c["id"], c["saved"])->toJSON();
}

nlohmann::json readBack(const nlohmann::json& c, const nlohmann::json& once) {
    nlohmann::json again = c;
    // Only the saved record is swapped for the written one; the kind and id stay, so the second
    // pass takes the same branch.
    again["saved"] = once;
    return written(again);
}

// Each stored record is read and written as the stored "written" form, and that form reads back
// to itself.
TEST_F(GuildTest, RecordsReadAndWriteTheirStoredForms) {
    for (const auto& c : readGuildFixture("records.json")) {
        SCOPED_TRACE(c["name"].get<std::string>());
        const nlohmann::json once = written(c);
        EXPECT_EQ(once, c["written"]);
        EXPECT_EQ(readBack(c, once), once);
    }
}

TEST_F(GuildTest, AGuildReadBackLosesOnlyWhatAStoreSupplies) {
    const auto stored = storedGuild();
    EXPECT_EQ(stored->objectId(), "g-1");
    EXPECT_EQ(stored->rank(), 3);
    EXPECT_EQ(stored->maxInvenQty(), 30);
    EXPECT_EQ(stored->createdAt(), "2024-03-01T10:00:00.000Z");
    const auto again = Guild::create(stored->toJSON());
    // These values do not appear in what toJSON() writes, so they come back empty, zero or at the
    // default, while members, storage, experience and order survive.
    EXPECT_EQ(again->objectId(), "");
    EXPECT_EQ(again->rank(), 0);
    EXPECT_EQ(again->createdAt(), "");
    EXPECT_EQ(again->maxInvenQty(), Guild::DEFAULT_MAX_INVEN_QTY);
    EXPECT_EQ(again->memberByPlayerID().size(), 3u);
    EXPECT_EQ(again->itemLogger().findQty("70_1"), 4);
    EXPECT_EQ(again->xp(), 9);
    EXPECT_EQ(again->currentOrder()->toJSON(), stored->currentOrder()->toJSON());
}

// Reading adds members and storage to what the guild holds, keeps its current order when the
// object has none, and replaces the past orders.
TEST_F(GuildTest, ResetAddsMembersAndKeepsTheOrderItIsNotGiven) {
    const auto guild = storedGuild();
    // Gives the guild a past order to lose; the object below names none, so the list must end up
    // empty.
    guild->pastOrders().push_back(guild->currentOrder());
    guild->reset({{"member", {{"p-new", nlohmann::json::object()}}}, {"itemLog", {{"19_1", 2}}}});
    // The one new member joins the 3 already there, and the goods below are added beside the 4 of
    // 70_1 in the same way.
    EXPECT_EQ(guild->memberByPlayerID().size(), 4u);
    EXPECT_EQ(guild->itemLogger().findQty("70_1"), 4);
    EXPECT_EQ(guild->itemLogger().findQty("19_1"), 2);
    ASSERT_TRUE(guild->currentOrder());
    EXPECT_EQ(guild->currentOrder()->key(), "3");
    EXPECT_TRUE(guild->pastOrders().empty());
    EXPECT_EQ(guild->objectId(), "") << "the id is read always";
    EXPECT_EQ(guild->name(), "햇살 농부들") << "a name not given stays";
}

TEST_F(GuildTest, ContributionsReadSmallestFirstAndNewOnesGoLast) {
    // Given as a 5, b 1, c 3 and read back in ascending order of quantity as b, c, a.
    const auto order = GuildOrder::create({{"k", "1"}, {"q", 10}, {"l", {{"a", 5}, {"b", 1}, {"c", 3}}}});
    std::vector<std::string> ids;
    for (const auto& log : order->logs()) ids.push_back(log->playerID());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c", "a"}));
    // A contributor already listed is added to, making 5 + 1 = 6, while a new one gets an entry at
    // the end even though its 1 is not larger than the rest.
    order->addLog("a", 1);
    order->addLog("z", 1);
    EXPECT_EQ(order->logs().back()->playerID(), "z");
    EXPECT_EQ(order->getGuildOrderLog("a")->qty(), 6);
    // The total in each entry is the quantity ordered, 10, and not the sum delivered, which is 6 +
    // 1 + 3 + 1 = 11.
    EXPECT_EQ(order->getGuildOrderLog("z")->totalQty(), 10);
    EXPECT_EQ(order->calcContribution(), 11);
}

struct LevelCase {
    int xp;
    int lv;
    int maximumMember;
};

// The level is the whole part of the square root of the experience, and at least 1: 8 gives 2, 9
// gives 3 and -5 gives 1. Capacity is 7 more than the level. The last case is 46340 squared, the
// largest square that fits a 32-bit int.
TEST_F(GuildTest, LevelsAndCapacityAtTheirBoundaries) {
    for (const LevelCase& c : {LevelCase{-5, 1, 8}, LevelCase{0, 1, 8}, LevelCase{3, 1, 8}, LevelCase{4, 2, 9},
                               LevelCase{8, 2, 9}, LevelCase{9, 3, 10}, LevelCase{15, 3, 10}, LevelCase{16, 4, 11},
                               LevelCase{24, 4, 11}, LevelCase{2147395600, 46340, 46347}}) {
        SCOPED_TRACE("xp " + std::to_string(c.xp));
        Guild guild;
        guild.setXp(c.xp);
        EXPECT_EQ(guild.lv(), c.lv);
        EXPECT_EQ(guild.maximumMember(), c.maximumMember);
    }
}

struct CompleteCase {
    std::vector<int> delivered;
    bool complete;
};

// The order asks for 10, and the sum over all contributors decides: 9 is short, 4 + 6 is enough
// and 7 + 5 may go beyond it.
TEST_F(GuildTest, AnOrderIsCompleteFromItsQuantityOn) {
    for (const CompleteCase& c : {CompleteCase{{}, false}, CompleteCase{{9}, false}, CompleteCase{{4, 6}, true},
                                  CompleteCase{{7, 5}, true}}) {
        auto order = OrderHelper::makeGuildOrder("1", 1, 0, 100);
        int n = 0;
        for (int qty : c.delivered) order->addLog("p" + std::to_string(n++), qty);
        EXPECT_EQ(order->isComplete(), c.complete) << order->calcContribution();
    }
}

struct ShareCase {
    const char* name;
    std::vector<int> delivered;  // by contributor p0, p1, ...
    // The part of the gain split equally among contributors; the rest goes by quantity.
    double communismRatio;
    // Coins paid for each unit delivered, cut to a whole number per contributor: 5 units at 1.5
    // give 7.
    double coinRatio;
    bool withGain;
    std::vector<std::vector<int>> shares;  // per contributor: the gain (when there is one), then coins
};

// The stated examples: halves shared equally and by quantity, cut toward zero; a single full
// contributor gets everything; over-delivery pays coins for every unit delivered.
TEST_F(GuildTest, SharesOfAnOrder) {
    // With 7 and 3 of 10, half the gain is 5, or 2.5 each; by quantity come 3.5 and 1.5, making 6
    // and 4. With 4, 3 and 3 the cut leaves 3 each, so one of the 10 is not handed out. With 12
    // delivered, quantity still counts against the 10 ordered: 2.5 + 3.5 = 6.
    const ShareCase cases[] = {
        {"7 and 3 of 10", {7, 3}, 0.5, 1, true, {{6, 7}, {4, 3}}},
        {"4, 3 and 3 of 10", {4, 3, 3}, 0.5, 1, true, {{3, 4}, {3, 3}, {3, 3}}},
        {"one delivers all", {10}, 0.5, 1, true, {{10, 10}}},
        {"coins at 1.5 a unit", {5, 5}, 0.5, 1.5, true, {{5, 7}, {5, 7}}},
        {"12 delivered to 10", {7, 5}, 0.5, 1, true, {{6, 7}, {5, 5}}},
        {"no gains", {6, 4}, 0.5, 1, false, {{6}, {4}}},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto order = OrderHelper::makeGuildOrder("1", 1, 0, 100, c.coinRatio, c.communismRatio);
        // Replaces the order before anything is delivered to it, so the contributions below land
        // on the one without gains. Its ratios are not given, and coins still come to one a unit.
        if (!c.withGain) order = GuildOrder::create({{"k", "1"}, {"q", 10}, {"g", nlohmann::json::array()}});
        for (std::size_t i = 0; i < c.delivered.size(); ++i) order->addLog("p" + std::to_string(i), c.delivered[i]);
        for (std::size_t i = 0; i < c.delivered.size(); ++i) {
            std::vector<int> share;
            for (const auto& line : order->shareOf("p" + std::to_string(i))) share.push_back(line->qty());
            EXPECT_EQ(share, c.shares[i]) << "contributor " << i;
        }
        const DataQtyList total = order->totalGains();
        EXPECT_EQ(total.back()->key(), Param::COIN_KEY);
        // The order's total counts coins for the 10 units asked, whatever was delivered: 15 at
        // 1.5, and still 10 when 12 came in.
        EXPECT_EQ(total.back()->qty(), int(10 * c.coinRatio));
        if (c.withGain) {
            EXPECT_EQ(total.front()->qty(), 10);
        }
    }
}

// A stranger is left out of the equal half too, yet still gets one line for each kind of gain and
// one for coins, all at 0.
TEST_F(GuildTest, APlayerWhoDeliveredNothingGetsNothing) {
    const auto order = storedGuild()->currentOrder();
    const DataQtyList share = order->shareOf("p-stranger");
    ASSERT_EQ(share.size(), 2u);
    EXPECT_EQ(share[0]->key(), Param::DIA_KEY);
    EXPECT_EQ(share[0]->qty(), 0);
    EXPECT_EQ(share[1]->key(), Param::COIN_KEY);
    EXPECT_EQ(share[1]->qty(), 0);
}

struct ShareTextCase {
    int qty;
    int totalQty;
    const char* text;
};

// The percentage is cut, not rounded, so two thirds read 66.6. Four characters include the point,
// which is why 110 can end in one, and a total of 0 gives 0% instead of a division.
TEST_F(GuildTest, ShareTextsAreCutAfterFourCharacters) {
    for (const ShareTextCase& c : {ShareTextCase{1, 3, "33.3%"}, ShareTextCase{2, 3, "66.6%"},
                                   ShareTextCase{3, 10, "30%"}, ShareTextCase{11, 10, "110.%"},
                                   ShareTextCase{10, 10, "100%"}, ShareTextCase{5, 0, "0%"}}) {
        EXPECT_EQ(GuildOrderLog("p", c.qty, c.totalQty).shareText(), c.text) << c.qty << " of " << c.totalQty;
    }
}

TEST_F(GuildTest, AGuildOrderAsksTenOfTheFirstFruitForTenDiamonds) {
    const auto order = OrderHelper::makeGuildOrder("7", 1, 50, 86400, 0.2, 0);
    EXPECT_EQ(order->key(), "7");
    EXPECT_EQ(order->dataKey(), "70_1");
    EXPECT_EQ(order->qty(), 10);
    ASSERT_EQ(order->gains().size(), 1u);
    EXPECT_EQ(order->gains()[0]->key(), Param::DIA_KEY);
    EXPECT_EQ(order->gains()[0]->qty(), 10);
    EXPECT_EQ(order->dataGainRatio(), 1) << "below 1 is raised";
    EXPECT_EQ(order->communismRatio(), 0.5) << "0 stands for a half";
    // The finish is the start plus the duration: 50 + 86400.
    EXPECT_EQ(order->finishTime(), 86450);
    EXPECT_TRUE(order->logs().empty());
    EXPECT_EQ(OrderHelper::makeGuildOrder("7", 2, 0, 1)->dataKey(), "") << "only level 1 names an item";
    // The last argument replaces the usual ten diamonds.
    EXPECT_EQ(OrderHelper::makeGuildOrder("7", 1, 0, 1, 3, 0.8, 4)->gains()[0]->qty(), 4);
}

TEST_F(GuildTest, NextOrderKeys) {
    EXPECT_EQ(Guild::nextOrderKey("1"), "2");
    EXPECT_EQ(Guild::nextOrderKey("9"), "10");
    // Only the leading number counts, and a key without one counts as 0, so the next is "1".
    EXPECT_EQ(Guild::nextOrderKey("41x"), "42");
    EXPECT_EQ(Guild::nextOrderKey(""), "1");
}

struct RolloverCase {
    const char* name;
    int xp;
    // Runs in step with xpAfter, so both lists need the same length.
    std::vector<int> deliveredPerOrder;  // one roll over per entry, each with that much delivered
    std::vector<int> xpAfter;
};

// Each roll over opens the next key an hour later for a day, moves the ended order to the past
// orders and, for a complete one, adds the level the guild had before.
TEST_F(GuildTest, RollingOverOneAndSeveralOrders) {
    // The level is taken before the experience is added: 9 is level 3 and becomes 12. From 3 it
    // goes up by 1 to 4, which is level 2, then by 2 to 6 and 8. From 15 it goes to 18, stays
    // there for the short order, then gains 4 to reach 22.
    const RolloverCase cases[] = {
        {"a complete order", 9, {10}, {12}},
        {"an incomplete order", 9, {9}, {9}},
        {"three in a row from level 1", 3, {10, 10, 10}, {4, 6, 8}},
        {"complete, short, complete", 15, {12, 0, 10}, {18, 18, 22}},
    };
    for (const RolloverCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto guild = Guild::found("g", "i", kPlayerID, now());
        guild->setXp(c.xp);
        for (std::size_t i = 0; i < c.deliveredPerOrder.size(); ++i) {
            // A 0 stands for an order nobody delivered to, so no contribution is entered at all.
            if (c.deliveredPerOrder[i] > 0) guild->currentOrder()->addLog(kPlayerID, c.deliveredPerOrder[i]);
            // Read before the roll over, after which currentOrder() is already the next one.
            const std::string ended = guild->currentOrder()->key();
            const auto next = guild->rollOver(now());
            EXPECT_EQ(next, guild->currentOrder());
            // Founding opens key "1", so the first roll over, at i = 0, gives "2".
            EXPECT_EQ(next->key(), std::to_string(i + 2));
            EXPECT_EQ(next->startTime(), now() + Guild::NEXT_ORDER_DELAY);
            EXPECT_EQ(next->duration(), Guild::ORDER_DURATION);
            EXPECT_EQ(guild->pastOrders().back()->key(), ended);
            EXPECT_EQ(guild->xp(), c.xpAfter[i]);
            EXPECT_TRUE(guild->isWaiting());
        }
        EXPECT_EQ(guild->pastOrders().size(), c.deliveredPerOrder.size());
    }
}

TEST_F(GuildTest, AFoundedGuildHasItsFounderAndAnOpenFirstOrder) {
    const auto guild = Guild::found("새 조합", "소개", kPlayerID, now());
    EXPECT_EQ(guild->creatorID(), kPlayerID);
    ASSERT_TRUE(guild->getMember(kPlayerID));
    EXPECT_FALSE(guild->getMember(kPlayerID)->hasRequest());
    EXPECT_EQ(guild->xp(), 0);
    EXPECT_EQ(guild->currentOrder()->key(), Guild::FIRST_ORDER_KEY);
    EXPECT_EQ(guild->currentOrder()->startTime(), now());
    EXPECT_FALSE(guild->isWaiting());
    EXPECT_TRUE(Guild().isWaiting()) << "no order is open without one";
    // Joining twice must not make a second entry, and leaving takes out even the founder.
    guild->joinPlayer(kPlayerID);
    EXPECT_EQ(guild->memberByPlayerID().size(), 1u);
    guild->disjoinPlayer(kPlayerID);
    EXPECT_TRUE(guild->memberByPlayerID().empty());
}

}  // namespace
}  // namespace orvo::test
