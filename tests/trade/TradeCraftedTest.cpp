/*
 * Plants malformed listings, ids, adverts and texts and checks that the trade code shows, buys or
 * collects only what a stall could have made. The fixture sets up a seller and a buyer against the
 * same server; putNode writes records straight into the database, past the game's own checks, and
 * drain lets the queued requests finish before results are read. The last two tests need no
 * server: they check the text filter and the price bounds on their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/item/Param.h"
#include "net/trade/ListingCheck.h"
#include "helper/PlayerText.h"
#include "tests/trade/TradeTestFixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;

constexpr const char* FEED = "19_1";  // worth 5

// The fields are json rather than typed values so that a case can put a number where a key
// belongs, or a text or fraction where a quantity belongs.
json listingOf(const json& itemKey, const json& qty, const json& coin) {
    return json{{"itemKey", itemKey}, {"qty", qty}, {"startTime", 0}, {"coin", coin}};
}

class TradeCrafted : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        setUpPlayer(seller, "sellerA", "seller-farm.json", server.baseUrl());
        setUpPlayer(buyer, "buyerB", "buyer-farm.json", server.baseUrl());
    }
};

// Records another client may have written into a stall: only those a stall could have made are used.
TEST_F(TradeCrafted, OnlyListingsWithinTheStallsRangesAreShownBoughtOrCollected) {
    // Each bad record breaks one rule while the rest of it stays plausible. The pairs 60 and 61,
    // and 200 and 201, stand on both sides of the price bound for three pieces on sale and for a
    // sold listing. The key "error" is an ordinary listing key and must not make the folder look
    // like a failed answer.
    const struct {
        const char* key;
        json record;
        bool usable;
    } listings[] = {
        {"onSale", listingOf(FEED, 3, 60), true},
        {"soldAtTheBound", listingOf(FEED, 0, 200), true},
        {"diamonds", listingOf("18_3", 1, 0), false},
        {"coins", listingOf("18_2", 5, 0), false},
        {"qty11", listingOf(FEED, 11, 10), false},
        {"qtyMinus1", listingOf(FEED, -1, 0), false},
        {"qtyText", listingOf(FEED, "5", 10), false},
        {"qtyFraction", listingOf(FEED, 2.5, 10), false},
        {"overTheBound", listingOf(FEED, 3, 61), false},
        {"soldOverTheBound", listingOf(FEED, 0, 201), false},
        {"negativePrice", listingOf(FEED, 1, -1), false},
        {"unknownGoods", listingOf("19_999", 1, 1), false},
        {"goodsAsNumber", listingOf(191, 1, 1), false},
        {"noGoods", json{{"qty", 1}, {"startTime", 0}, {"coin", 1}}, false},
        {"empty", listingOf("", 1, 0), false},
        {"buyerAsNumber", json{{"itemKey", FEED}, {"qty", 0}, {"startTime", 0}, {"coin", 5}, {"buyer", 7}}, false},
        {"error", listingOf(FEED, 1, 5), true},
        {"notAnObject", json(12), false},
    };
    std::set<std::string> expected;
    for (const auto& l : listings) {
        putNode("/sellingLogs/sellerA/" + std::string(l.key) + ".json", l.record);
        if (l.usable) expected.insert(l.key);
    }
    auto keysOf = [](const SellingLogList& shown) {
        std::set<std::string> keys;
        for (const auto& listing : shown) keys.insert(listing->key());
        return keys;
    };
    // The owner and a visitor must see the same listings, sold ones included, so both views are
    // held against one set.
    EXPECT_EQ(keysOf(openOwnStall(seller)), expected);
    EXPECT_EQ(keysOf(openStallOf(buyer, "sellerA")), expected);
    const json sellings = seller.me->makeSellingObjs();
    for (const auto& selling : sellings.items()) EXPECT_TRUE(expected.count(selling.key()));

    for (const auto& l : listings) {
        // A record that is no object has no fields to build a cell from, so it is tested by the
        // two views above only.
        if (l.usable || !l.record.is_object()) continue;
        SCOPED_TRACE(l.key);
        // A cell made up for the crafted record (as a stale or forged screen could hold it).
        const auto forged = SellingLog::fromRecord(l.key, "sellerA", l.record);
        // Quantity zero is what a sold listing carries, so the cell looks ready to collect
        // whatever quantity the record holds.
        forged->setQty(0);
        TradeProblem collected;
        seller.service().myStall().collect(forged, {}, [&](const TradeProblem& p) { collected = p; });
        drain();
        EXPECT_EQ(collected.kind, TradeProblem::Kind::Changed);
        // The buyer's cell is well formed, one feed for 5 coins; only its key leads to the bad
        // record. The purchase must therefore be judged by what is stored, not by what the screen
        // shows.
        const auto onSale = SellingLog::create(l.key, "sellerA", FEED, 1, 0, 5);
        TradeProblem bought;
        buyer.service().purchases().buy("sellerA", onSale, {onSale->coinCost()}, {},
                                        [&](const TradeProblem& p) { bought = p; });
        drain();
        EXPECT_EQ(bought.kind, TradeProblem::Kind::SoldOut);
    }
    // These are the starting amounts, so no attempt above paid out, charged or delivered anything,
    // not even for a moment that was left uncorrected.
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 500);
    EXPECT_EQ(seller.qty(Param::DIA_KEY), 40);
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 500);
    EXPECT_EQ(buyer.qty(Param::DIA_KEY), 40);
    EXPECT_EQ(buyer.qty(FEED), 15);
}

// Ids and keys from outside never reach a path unchecked: a bad one is refused before any request.
TEST_F(TradeCrafted, BadIdsAndKeysAreRefusedBeforeAnyRequest) {
    const std::string bad[] = {"a/b", "..", "#x", "", std::string(800, 'k'), std::string("x\x01"), "a.b", "$x", "[x"};
    for (const std::string& key : bad) {
        // PrintToString escapes control characters, which keeps the trace of such a key readable.
        SCOPED_TRACE(testing::PrintToString(key));
        std::vector<TradeProblem> problems;
        auto keep = [&](const TradeProblem& p) { problems.push_back(p); };
        buyer.service().purchases().open(key, {}, keep);
        const auto listing = SellingLog::create("k1", "sellerA", FEED, 1, 0, 5);
        // The bad text is tried as the stall's owner here and as the listing's key in the next
        // purchase, with the other part valid each time, so each position has to be checked by
        // itself.
        EXPECT_FALSE(buyer.service().purchases().buy(key, listing, {listing->coinCost()}, {}, keep));
        const auto badListing = SellingLog::create(key, "sellerA", FEED, 1, 0, 5);
        EXPECT_FALSE(buyer.service().purchases().buy("sellerA", badListing, {badListing->coinCost()}, {}, keep));
        // Quantity zero makes this a sold cell, leaving the key as the only reason to refuse it.
        const auto badCell = SellingLog::create(key, "sellerA", FEED, 0, 0, 5);
        EXPECT_FALSE(seller.service().myStall().collect(badCell, {}, keep));
        // One problem each from the open, the two purchases and the collection. There is no drain
        // before this, so the refusals have to arrive during the calls themselves.
        ASSERT_EQ(problems.size(), 4u);
        for (const auto& problem : problems) EXPECT_EQ(problem.kind, TradeProblem::Kind::Refused);

        const std::string id = seller.me->objectId();
        // The player's own id also becomes part of a path. A bad one closes the stall instead of
        // giving Refused, and the real id is put back before the next key is tried.
        seller.me->setObjectId(key);
        TradeProblem closed;
        seller.service().myStall().open({}, [&](const TradeProblem& p) { closed = p; });
        EXPECT_EQ(closed.kind, TradeProblem::Kind::Closed);
        seller.me->setObjectId(id);
        // Nothing may be queued by any of the calls in this round, the opening of the own stall
        // included.
        EXPECT_EQ(http->pendingCount(), 0u);
    }
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 500);
}

TEST_F(TradeCrafted, AKeyWithUrlCharactersStaysOneKeyOfItsFolder) {
    // In the path %3F and %26 stand for ? and &, so the folder is named "a?b&c". The listing's key
    // is in the JSON body, where "k%23" is literal text and must not turn into "k#".
    putNode("/sellingLogs/a%3Fb%26c.json", json{{"k%23", listingOf(FEED, 2, 10)}});
    // If the ? were sent unescaped, the path would end at "a" and this folder's listing would be
    // shown instead.
    putNode("/sellingLogs/a.json", json{{"other", listingOf(FEED, 2, 10)}});
    const auto shown = openStallOf(buyer, "a?b&c");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->key(), "k%23");
    EXPECT_EQ(shown[0]->playerKey(), "a?b&c");
}

TEST_F(TradeCrafted, AnAdvertsSellingsKeepOnlyGoodsOfAStall) {
    // Only "ok" passes: the others have goods a stall cannot sell, a quantity above ten, a
    // quantity given as text, and an entry that is no object. The bad entries are dropped one by
    // one and the card itself stays.
    putNode("/adverLogs/farmC.json",
            json{{"name", "C"}, {"intro", ""}, {"endTime", 1},
                 {"sellings", {{"ok", {{"k", FEED}, {"q", 2}}}, {"dia", {{"k", "18_3"}, {"q", 1}}},
                               {"many", {{"k", FEED}, {"q", 11}}}, {"text", {{"k", FEED}, {"q", "2"}}},
                               {"none", 5}}}});
    AdverLogList cards;
    buyer.service().billboard().readAdverts([&](const AdverLogList& c) { cards = c; }, {});
    drain();
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(cards[0]->sellings().size(), 1u);
    EXPECT_EQ(cards[0]->sellings()[0]->key(), FEED);
    EXPECT_EQ(cards[0]->sellings()[0]->qty(), 2);
}

TEST(PlayerText, TradeWordsOtherPlayersWordsBecomePlainTextOfAtMostAHundredCharacters) {
    // 150 characters of three bytes each, so a cut after 100 characters leaves 300 bytes; a cut
    // counted in bytes would show up here.
    const std::string hundredKorean = [] {
        std::string text;
        for (int i = 0; i < 150; ++i) text += "농";
        return text;
    }();
    // Inputs with a nul or a control character at the end give their length, since a plain literal
    // would stop at the nul. Literals are split before a "b" that a hex escape would otherwise
    // swallow. In the broken UTF-8 case only the stray bytes go: the "(" after a cut-off lead byte
    // stays. The overlong forms spell a slash and must not become one.
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "햇살목장", "햇살목장"},
        {"markup stays as typed", "<font color='#ff0000'>[b]목장</font>", "<font color='#ff0000'>[b]목장</font>"},
        {"line breaks and tabs become spaces", "a\nb\r\tc", "a b  c"},
        {"control characters go", std::string("a\x01\x1b[31mb\x7f", 9), "a[31mb"},
        {"C1 controls go", "a\xC2\x85" "b", "ab"},
        {"broken UTF-8 goes", "a\xFF\xC3(b\xE2\x82", "a(b"},
        {"overlong forms go", "a\xC0\xAF\xE0\x80\xAF" "b", "ab"},
        {"cut after 100 characters", hundredKorean, hundredKorean.substr(0, 300)},
        {"nul inside", std::string("a\0b", 3), "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlayerText::plain(c.in), c.out);
    }
    // These characters take one byte each, so the size in bytes equals the number of characters.
    EXPECT_EQ(PlayerText::plain(std::string(300, 'x')).size(), PlayerText::MAX_CHARACTERS);
}

TEST(ListingCheck, BoundsFollowTheSelector) {
    // This test has no fixture to load the tables, and both the worth of goods and what counts as
    // goods are looked up there.
    loadPlayerTables();
    // The bound is four times the worth: 3 pieces at 5 coins give 15, and four times that is 60. A
    // sold listing no longer tells its quantity, so ten pieces are assumed: 10 times 5 times 4 is
    // 200.
    EXPECT_EQ(ListingCheck::maxCoin(FEED, 3), 60);
    EXPECT_EQ(ListingCheck::maxCoin(FEED, 0), 200) << "sold: the bound of the largest listing";
    EXPECT_EQ(ListingCheck::maxCoin("17_20", 5), 0) << "coupons are worth nothing";
    EXPECT_TRUE(ListingCheck::isTradeGoods("70_1"));
    // Coupons may be traded although their bound is 0, so the only price a listing of them can
    // have is nothing.
    EXPECT_TRUE(ListingCheck::isTradeGoods("17_20"));
    EXPECT_FALSE(ListingCheck::isTradeGoods("18_1"));
    EXPECT_FALSE(ListingCheck::isTradeGoods("11_1")) << "a field is no goods";
}

}  // namespace
}  // namespace orvo::test
