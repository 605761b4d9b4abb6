// The slot market's records on the real content: a slot's expiry and what collecting it pays, the
// sellers' JSON from the stored fixture and back, the dummy sellers, the NPC stall and the sellers
// the player would visit.
#include <set>
#include <string>
#include <vector>

#include "MarketTest.h"
#include "data/DataQty.h"
#include "data/block/Npc.h"
#include "data/block/Station.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "data/meta/Shopping.h"
#include "demo/DemoSeller.h"
#include "helper/DummyHelper.h"
#include "log/SellerRoster.h"
#include "tests/support/ScriptedDraws.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// Flattens a seller's slots into plain vectors of phases or numbers, so one expectation compares a
// whole seller, order and slot count included. In those vectors 0 is locked, 1 open but empty, 2
// put up for sale and 3 bought. A slot that has run out keeps phase 2, so a phase vector alone
// can't tell a slot on sale from one sold off; isSold() and isSoldOff() are needed for that.
class SellerRecords : public MarketTest {
protected:
    static std::vector<int> phasesOf(const Seller& seller) {
        std::vector<int> phases;
        for (const auto& slot : seller.sellings()) phases.push_back(slot->phase());
        return phases;
    }
    static std::vector<int> idxsOf(const Seller& seller) {
        std::vector<int> idxs;
        for (const auto& slot : seller.sellings()) idxs.push_back(slot->idx());
        return idxs;
    }
    static std::vector<int> oneToTwelve() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }
    // Searches all lines the run has logged so far for a substring. Nothing is cleared between
    // checks, so a part must be specific enough not to match a line logged earlier in the same
    // test.
    bool logged(const std::string& part) const {
        for (const auto& line : run.logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SellerRecords, ASlotSellsForTwelveHoursAndIsThenSoldOffAtItsGoodsWorthUnlessBought) {
    // Three corn (coin value 5 each) listed for a price of 40 coins.
    struct Case {
        const char* what;
        int phase;
        std::int64_t listedAgo;
        int price;
        bool sold, soldOff;
        std::int64_t due;
    };
    // The limit is strict: at 43200 s the slot is still on sale, at 43201 s it is sold off. A
    // sold-off slot pays its goods' worth, 3 x 5 = 15, whatever the price says, so -999 also gives
    // 15. A bought slot pays the absolute value of its price, so -40 gives 40, and its age no
    // longer matters.
    const Case cases[] = {
        {"just listed", Selling::SELLING_PHASE, 0, 40, false, false, 40},
        {"listed 43200 s ago", Selling::SELLING_PHASE, 43200, 40, false, false, 40},
        {"listed 43201 s ago", Selling::SELLING_PHASE, 43201, 40, true, true, 15},
        {"a stall's negative price, sold off", Selling::SELLING_PHASE, 43201, -999, true, true, 15},
        {"bought at once", Selling::SOLD_PHASE, 0, 40, true, false, 40},
        {"bought, collected 43201 s after listing", Selling::SOLD_PHASE, 43201, 40, true, false, 40},
        {"a stall's negative price, bought", Selling::SOLD_PHASE, 0, -40, true, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listing time is set back instead of moving the clock, so each case stands alone and
        // the order of the cases doesn't matter.
        const Selling slot(DataQty::make("70_3", 3), DataQty::make(Param::COIN_KEY, c.price), now() - c.listedAgo,
                           c.phase);
        // Expiry looks at age alone. The slot bought and collected after 43201 s is therefore
        // expired without being sold off, since being sold off also takes the selling phase.
        EXPECT_EQ(slot.isExpired(), c.listedAgo > Selling::EXPIRE_SECONDS);
        EXPECT_EQ(slot.isSold(), c.sold);
        EXPECT_EQ(slot.isSoldOff(), c.soldOff);
        EXPECT_EQ(slot.coinsDue(), c.due);
    }

    // The same on the moving clock: listed now, still on sale 43200 s later, sold off a second after.
    const auto listed = Selling::makeByGainCost(DataQty::make("70_3", 3), DataQty::make(Param::COIN_KEY, 40));
    passSeconds(Selling::EXPIRE_SECONDS);
    EXPECT_FALSE(listed->isSold());
    passSeconds(1);
    EXPECT_TRUE(listed->isSold());
    EXPECT_EQ(listed->coinsDue(), 15);
    // Bought now, a slot that keeps its start is paid its price however late it is collected.
    listed->sold();
    EXPECT_EQ(listed->coinsDue(), 40);
}

TEST_F(SellerRecords, APlayersFirstSellerOpensThreeOfTwelveSlots) {
    const auto first = Seller::makeFirst("farm-windows");
    EXPECT_EQ(first->playerID(), "farm-windows");
    EXPECT_EQ(phasesOf(*first), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(idxsOf(*first), oneToTwelve());
    for (const auto& slot : first->sellings()) {
        EXPECT_EQ(slot->gain(), nullptr);
        EXPECT_EQ(slot->cost(), nullptr);
        EXPECT_EQ(slot->startTime(), 0);
    }
    // Open but empty slots don't count as available: only a slot with goods on sale would be found
    // here.
    EXPECT_EQ(first->findAvaSelling(), nullptr);
    // The last two arguments are the number of open slots and the total, here five open out of
    // six.
    EXPECT_EQ(phasesOf(*Seller::makeFirst("p", 5, 6)), (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

TEST_F(SellerRecords, TheStoredSellersReadAsTwelveSlotsAndWriteBackTheSameRecord) {
    const json stored = storedSellers();
    const auto mine = Seller::create(stored.at("mine"));
    EXPECT_EQ(mine->objectId(), "seller-1");
    EXPECT_EQ(mine->playerID(), "farm-windows");
    EXPECT_EQ(mine->startTime(), 100);
    EXPECT_EQ(phasesOf(*mine), (std::vector<int>{1, 2, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "slot 5 has no phase key and reads as locked";
    EXPECT_EQ(idxsOf(*mine), oneToTwelve());
    const auto& rice = mine->sellings()[1];
    EXPECT_EQ(rice->gain()->key(), "70_1");
    EXPECT_EQ(rice->gain()->qty(), 3);
    EXPECT_EQ(rice->cost()->qty(), 40);
    EXPECT_EQ(rice->startTime(), 40000);
    // Slot 1 is empty and passed over. The rice was listed at 40000, 10000 s before now, and is
    // still on sale, which makes it the first match. The corn in slot 4 also has phase 2, but it
    // is 44000 s old and past the 43200 s limit.
    EXPECT_EQ(mine->findAvaSelling(), rice);

    const json written = mine->toJSON();
    EXPECT_FALSE(written.contains("objectId")) << "the server id is read, never written";
    EXPECT_EQ(written.at("playerID"), "farm-windows");
    EXPECT_EQ(written.at("startTime"), 100);
    // The phase missing from the stored record is written out as an explicit 0. For that reason
    // the round trip below is compared with the written record and not with the stored one.
    EXPECT_EQ(written.at("slot_5"), 0);
    // An empty slot still gets a full record with null goods and price, so every slot number has
    // its key.
    EXPECT_EQ(written.at("selling_1"), (json{{"g", nullptr}, {"c", nullptr}, {"s", 0}, {"p", 1}}));
    EXPECT_EQ(written.at("selling_3"), stored.at("mine").at("selling_3"));
    // Each of the twelve slots writes two keys, "slot_n" and "selling_n", and playerID and
    // startTime make 26. A stray extra key would fail here even if no other line names it.
    EXPECT_EQ(written.size(), 2u * 12 + 2);
    EXPECT_EQ(Seller::create(written)->toJSON(), written) << "a round trip changes nothing";

    const auto other = Seller::create(stored.at("other"));
    EXPECT_EQ(other->playerID(), "neighbour-7");
    EXPECT_EQ(phasesOf(*other), (std::vector<int>{2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SellerRecords, AMalformedSellerIsLoggedAndReadSlotBySlot) {
    const auto seller = Seller::create(storedSellers().at("malformed"));
    EXPECT_EQ(seller->playerID(), "5");
    EXPECT_EQ(seller->startTime(), 0);
    // Both unusable phases, 9 and 2.5, fall back to locked, while the valid 2 of slot 3 survives.
    // One bad value costs only its own slot, not the whole seller.
    EXPECT_EQ(phasesOf(*seller), (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(logged("\"slot_1\" holds 9")) << "no phase 9";
    EXPECT_TRUE(logged("\"slot_2\" holds 2.5"));
    EXPECT_TRUE(logged("\"selling_1\" is no slot record"));
    const auto& slots = seller->sellings();
    EXPECT_EQ(slots[0]->gain(), nullptr);
    // Two kinds of bad quantity end differently: one that is no number keeps the goods with
    // quantity 0, while one outside the int range drops the goods altogether. Code that reads
    // gain() must therefore cope with both null and zero.
    EXPECT_EQ(slots[1]->gain()->qty(), 0) << "a quantity that is no number";
    EXPECT_EQ(slots[1]->cost(), nullptr) << "a price that is no {k, q}";
    EXPECT_EQ(slots[2]->gain(), nullptr) << "a quantity past the int range";
    EXPECT_EQ(slots[2]->cost()->qty(), 7);
    // Even a record of the wrong JSON type gives a seller with all twelve slots, so callers can
    // index the slots without checking.
    EXPECT_EQ(Seller::create(json::array())->sellings().size(), 12u);
    EXPECT_TRUE(logged("the record is no object"));
}

TEST_F(SellerRecords, ADummySellerHoldsFourRandomWishesOfTheMarketAndTwelveSlotsOnceReadBack) {
    const auto market = definition<Station>(Station::MARKET_STATION_KEY);
    ASSERT_TRUE(market);
    ScriptedDraws draws({0.0, 0.3, 0.6, 0.999});
    for (const std::int64_t lv : {1, 10}) {
        SCOPED_TRACE(lv);
        // Gathers the goods the market may wish for at this level. Wishes without goods are
        // skipped, and the set merges wishes for the same goods. The slots are only checked for
        // membership, so the test doesn't depend on which wish a draw lands on.
        std::set<std::string> open;
        for (const auto& wish : market->shoppings())
            if (wish->goods() && wish->lv() <= lv) open.insert(wish->goods()->key());
        const auto dummy = DummyHelper::makeDummyPlayerSeller(lv, "dummy-1", 777);
        EXPECT_EQ(dummy->objectId(), "");
        EXPECT_EQ(dummy->playerID(), "dummy-1");
        EXPECT_EQ(dummy->startTime(), 777);
        // Only four slots exist in memory. The other eight appear when the record is read back,
        // filled in as locked, as the phases below show.
        ASSERT_EQ(dummy->sellings().size(), 4u);
        EXPECT_EQ(idxsOf(*dummy), (std::vector<int>{1, 2, 3, 4}));
        for (const auto& slot : dummy->sellings()) {
            EXPECT_TRUE(slot->isSelling());
            EXPECT_EQ(slot->startTime(), now());
            ASSERT_TRUE(slot->gain());
            EXPECT_TRUE(open.contains(slot->gain()->key())) << slot->gain()->key();
            EXPECT_EQ(slot->gain()->qty(), 10);
            EXPECT_EQ(slot->cost()->key(), Param::COIN_KEY);
            // The price is stored as a negative amount: ten pieces worth 5 coins each would cost
            // -50. Code that pays or shows such a price has to take its absolute value.
            EXPECT_EQ(slot->cost()->qty(), -10 * definition<Item>(slot->gain()->key())->coin());
        }
        const auto readBack = Seller::create(dummy->toJSON());
        EXPECT_EQ(phasesOf(*readBack), (std::vector<int>{2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(readBack->sellings()[i]->toJSON(), dummy->sellings()[i]->toJSON());
    }

    // Slots given are kept in their order and numbered; the stall's seller is the villager's.
    const auto given = std::vector<SellingPtr>{std::make_shared<Selling>(), Selling::makeRandom(1)};
    const auto npc = definition<Npc>(Npc::MOTHER_GRANMA_KEY);
    ASSERT_TRUE(npc);
    const auto stall = DummyHelper::makeNpcSeller(1, *npc, 5, given);
    EXPECT_EQ(stall->playerID(), "8_19");
    // This compares pointers, so the seller holds the very slots it was given and not copies.
    // Numbering them therefore also changes the caller's objects.
    EXPECT_EQ(stall->sellings(), given);
    EXPECT_EQ(idxsOf(*stall), (std::vector<int>{1, 2}));
    EXPECT_EQ(stall->findAvaSelling(), given[1]);
}

TEST_F(SellerRecords, TheNpcStallOffersTwoOfEveryFieldCropForEightTimesItsWorthAndRestocksAfterTenMinutes) {
    std::vector<std::shared_ptr<Fruit>> crops;
    // The crops are kept in the order of the data, and the stall is compared with them index by
    // index below, so the stall must list its goods in that same order.
    for (const auto& fruit : DataManager::current().getAllDataAs<Fruit>())
        if (fruit->lv() <= 10 && fruit->fromField() == 1) crops.push_back(fruit);
    ASSERT_EQ(crops.size(), 9u) << "rice to tomato, at level 10";

    const auto stall = me.getDefaultSeller();
    ASSERT_TRUE(stall);
    EXPECT_EQ(stall->playerID(), "8_19");
    EXPECT_EQ(stall->duration(), 600);
    EXPECT_EQ(stall->startTime(), NOW);
    ASSERT_EQ(stall->sellings().size(), crops.size());
    for (std::size_t i = 0; i < crops.size(); ++i) {
        const auto& slot = stall->sellings()[i];
        EXPECT_EQ(slot->gain()->key(), crops[i]->key());
        EXPECT_EQ(slot->gain()->qty(), 2);
        // The factor 8 applies to one crop's worth, while the slot sells two. A crop worth 5 coins
        // is priced at -40 for the pair, or 20 apiece.
        EXPECT_EQ(slot->cost()->qty(), -8 * crops[i]->coin());
        EXPECT_TRUE(slot->isSelling());
        EXPECT_EQ(slot->idx(), int(i) + 1);
    }

    // Holding the old slot keeps it alive through the restock. Otherwise a new slot could be given
    // the same address, and the pointer comparison below would prove nothing.
    const SellingPtr firstStock = stall->sellings().front();
    passSeconds(600);
    EXPECT_EQ(me.getDefaultSeller(), stall);
    EXPECT_EQ(stall->sellings().front(), firstStock) << "600 s on, the stock still lasts";
    passSeconds(1);
    // Restocking swaps the slots inside the same seller object, so a pointer to the stall stays
    // good while pointers to its former slots no longer belong to it. The start time moves to the
    // restock, and the next ten minutes count from there.
    EXPECT_EQ(me.getDefaultSeller(), stall);
    EXPECT_NE(stall->sellings().front(), firstStock) << "restocked";
    EXPECT_EQ(stall->sellings().size(), crops.size());
    EXPECT_EQ(stall->startTime(), NOW + 601);
    EXPECT_EQ(stall->sellings().front()->startTime(), NOW + 601);
}

TEST_F(SellerRecords, TheSellersToVisitAreTheStallAndNineteenDistinctKnownSellersForTenMinutes) {
    // With nobody known the list is empty and doesn't even hold the stall. This empty result isn't
    // kept for ten minutes either: the clock stands still until the next call, which returns
    // twenty sellers.
    EXPECT_TRUE(me.findAvaSellers().empty()) << "no seller is known";

    SellerList known;
    // Twenty-five is more than the nineteen places beside the stall, so the roster has to choose.
    for (int i = 0; i < 25; ++i) known.push_back(Seller::makeFirst("player-" + std::to_string(i)));
    me.sellerRoster().setKnownSellers(known);
    ScriptedDraws draws({0.99, 0.0, 0.5});
    const SellerList visited = me.findAvaSellers();
    ASSERT_EQ(visited.size(), 20u);
    EXPECT_EQ(visited.front(), me.getDefaultSeller()) << "the stall comes first";
    const std::set<SellerPtr> picks(visited.begin() + 1, visited.end());
    EXPECT_EQ(picks.size(), 19u) << "distinct";
    for (const auto& pick : picks) EXPECT_NE(std::find(known.begin(), known.end(), pick), known.end());

    // The known sellers change while the list is still fresh, so a list rebuilt too early would
    // show at once.
    me.sellerRoster().setKnownSellers({known[0], known[1]});
    passSeconds(599);
    EXPECT_EQ(me.findAvaSellers(), visited) << "within ten minutes, the same list";
    // Here the limit is inclusive: at exactly 600 s the list is rebuilt, whereas the stall keeps
    // its stock at 600 s and renews it at 601 s.
    passSeconds(1);
    const SellerList again = me.findAvaSellers();
    ASSERT_EQ(again.size(), 3u);
    // With fewer than nineteen known, all of them are taken. They are compared as a set because
    // their order depends on the draws.
    EXPECT_EQ(std::set<SellerPtr>(again.begin() + 1, again.end()), (std::set<SellerPtr>{known[0], known[1]}));
}

TEST_F(SellerRecords, TheDemoSellerShowsEachPhaseOnceWithFieldCrops) {
    const auto seller = DemoSeller::makeInEveryPhase("farm-windows");
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->playerID(), "farm-windows");
    // Slots 1 and 3 share phase 2 and differ only in age: the third was listed long enough ago to
    // count as sold off.
    EXPECT_EQ(phasesOf(*seller), (std::vector<int>{2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto& slots = seller->sellings();
    EXPECT_FALSE(slots[0]->isSold()) << "on sale";
    EXPECT_TRUE(slots[1]->isSold());
    EXPECT_FALSE(slots[1]->isSoldOff()) << "bought";
    EXPECT_TRUE(slots[2]->isSoldOff());
    for (int i = 0; i < 3; ++i) {
        const auto crop = definition<Fruit>(slots[i]->gain()->key());
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->fromField(), 1);
        // The price is twice the goods' worth, so a bought slot and a sold-off one pay different
        // sums: three crops worth 5 coins each bring 30 if bought and 15 if sold off.
        EXPECT_EQ(slots[i]->cost()->qty(), 2 * crop->coin() * slots[i]->gain()->qty());
    }
}

TEST_F(SellerRecords, TheOwnSellerIsDueTenSecondsAfterTheLastFetchWhichNeverHappens) {
    const SellerRoster roster;
    // A roster that has fetched nothing counts from second 0, and the limit is strict: 10 is not
    // yet due, 11 is.
    for (const auto& [time, due] : std::vector<std::pair<std::int64_t, bool>>{{0, false}, {10, false}, {11, true}})
        EXPECT_EQ(roster.isMySellerTime(time), due) << time;
    EXPECT_TRUE(me.isMySellerTime());
    int completions = 0;
    me.findMySeller([&] { ++completions; });
    settle(1);
    EXPECT_EQ(completions, 0) << "there is no sellers' store to answer";
    EXPECT_TRUE(me.isMySellerTime()) << "nothing was fetched";
}

}  // namespace
}  // namespace orvo::test
