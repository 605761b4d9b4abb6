/*
 * Runs trades between two players against a farm-server process: one posts a listing, the other
 * opens the stall and buys, the seller collects, and an advert goes on the billboard. Calls on the
 * trade services start HTTP requests, and their answers reach the callbacks when drain() or
 * pumpUntil() moves the shared client. A check placed before drain() therefore sees a request in
 * flight, and one after it sees the outcome. The checks compare the player's stock, the pending
 * entries in the local store and the database nodes, which must agree once a trade has settled.
 * The clock is manual, so times stay at 0 until a test advances it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "helper/LifetimeToken.h"
#include "tests/trade/TradeTestFixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;

constexpr const char* FEED = "19_1";  // worth 5 coins: unit prices 0 to 20
constexpr const char* RICE = "70_1";  // worth 2 coins

// The full price as a cost list with one entry, taken from the caller's copy of the listing, which
// may be older than the server's record.
DataQtyList coinsOf(const SellingLog& listing) { return {listing.coinCost()}; }

class TradeFlow : public TradeTest {
protected:
    // The base SetUp comes first because it prepares the clock and the player tables that the
    // restored farms rely on. The rival stays unset here; dropping it in TearDown only resets
    // empty pointers.
    void SetUp() override {
        TradeTest::SetUp();
        setUpPlayer(seller, "sellerA", "seller-farm.json", server.baseUrl());
        setUpPlayer(buyer, "buyerB", "buyer-farm.json", server.baseUrl());
    }
};

TEST_F(TradeFlow, ListingIsPostedBoughtAndCollectedAndBothPlayersKeepItAfterARestart) {
    const auto posted = postNow(seller, FEED, 3, 10);
    ASSERT_NE(posted, nullptr);
    // The goods leave the seller's stock when posted, not when sold: 15 - 3 = 12.
    EXPECT_EQ(seller.qty(FEED), 12);
    EXPECT_EQ(seller.pendingCount(), 0u);
    // The stored coin is the price of the whole listing, 3 x 10 = 30, not the unit price.
    EXPECT_EQ(node("/sellingLogs/sellerA/" + posted->key() + ".json"),
              (json{{"itemKey", FEED}, {"qty", 3}, {"startTime", 0}, {"coin", 30}}));

    const SellingLogList shown = openStallOf(buyer, "sellerA");
    ASSERT_EQ(shown.size(), 1u);
    SellingLogPtr bought;
    // A true result means only that the purchase has started; whether it succeeded is known when a
    // callback runs during drain().
    ASSERT_TRUE(buyer.service().purchases().buy("sellerA", shown[0], coinsOf(*shown[0]),
                                                [&](const SellingLogPtr& l) { bought = l; }, {}));
    EXPECT_TRUE(buyer.service().purchases().isPurchasePending()) << "other cells take no taps meanwhile";
    drain();
    ASSERT_NE(bought, nullptr);
    EXPECT_FALSE(buyer.service().purchases().isPurchasePending());
    EXPECT_TRUE(shown[0]->isSold()) << "the cell shows the listing sold";
    EXPECT_EQ(buyer.qty(FEED), 18);
    // 500 - 30 coins, while the goods went from 15 to 18.
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 470);
    // The buyer's id on the record is what tells the seller's next read that the listing is sold.
    EXPECT_EQ(node("/sellingLogs/sellerA/" + posted->key() + "/buyer.json"), "buyerB");

    const SellingLogList own = openOwnStall(seller);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_TRUE(own[0]->isSold());
    // Starts at -1 so that a callback that did not run can't be mistaken for a collection of 0
    // coins.
    std::int64_t collected = -1;
    ASSERT_TRUE(seller.service().myStall().collect(own[0], [&](std::int64_t coins) { collected = coins; }, {}));
    // Has to come before drain(), while the first collection is still in flight.
    EXPECT_FALSE(seller.service().myStall().collect(own[0], {}, {})) << "one request per cell";
    drain();
    EXPECT_EQ(collected, 30);
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 530);
    EXPECT_TRUE(seller.me->sellingLogs().empty());
    // Collecting deletes the listing, and a node left without children reads as null.
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());

    // Both runs were saved as they went: a kill loses nothing of the trade.
    kill(seller, server.baseUrl());
    // kill() copies the device's files before dropping the run, so whatever the store flushes on
    // closing can't hide a save that was missed earlier.
    kill(buyer, server.baseUrl());
    EXPECT_EQ(seller.qty(FEED), 12);
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 530);
    EXPECT_EQ(buyer.qty(FEED), 18);
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 470);
}

TEST_F(TradeFlow, RequestsGoToTheirNodesWithTheirMethodsHeadersAndBodies) {
    LoopbackProxy proxy(server.baseUrl(), kDelayMs);
    // Restarting keeps each device and its farm and changes just the address, so the proxy's
    // record begins with the post below.
    restart(seller, proxy.baseUrl());
    restart(buyer, proxy.baseUrl());
    const auto posted = postNow(seller, FEED, 2, 4);
    ASSERT_NE(posted, nullptr);
    const std::string key = posted->key();
    openOwnStall(seller);
    bool advertised = false;
    // The first advert of a run is written whole with PUT; the second one, further down, updates
    // it with PATCH. The drain between them fixes their order in the proxy's record.
    seller.service().billboard().post("햇살목장", "싸요", [&](const AdverLogPtr&) { advertised = true; }, {});
    drain();
    ASSERT_TRUE(advertised);
    seller.service().billboard().post("햇살목장", "더 싸요", {}, {});
    drain();
    // The billboard sends these two together and they may arrive in either order: one after the other here.
    buyer.service().billboard().readAdverts({}, {});
    drain();
    buyer.service().billboard().readMyAdvert({}, {});
    drain();
    const SellingLogList shown = openStallOf(buyer, "sellerA");
    ASSERT_EQ(shown.size(), 1u);
    buyer.service().purchases().buy("sellerA", shown[0], coinsOf(*shown[0]), {}, {});
    drain();
    // This makes three requests: the stall read by openOwnStall(), then the re-read of the listing
    // and its deletion by collect().
    seller.service().myStall().collect(openOwnStall(seller).at(0), {}, {});
    drain();
    bool removed = false;
    seller.service().billboard().deleteAdvert(seller.me->adverLog(), [&] { removed = true; }, {});
    drain();
    ASSERT_TRUE(removed);

    const std::string listing = "/sellingLogs/sellerA/" + key + ".json";
    const std::string entry = "/adverLogs/sellerA/sellings/" + key + ".json";
    // One request as the proxy should see it. The two methods differ for PATCH, which travels as
    // POST with an x-http-method-override header. asksETag and ifMatch say whether the request
    // carries the header that asks for an ETag and the one that makes the write conditional on it.
    struct Expected {
        const char* wireMethod;
        const char* method;
        std::string path;
        json body;  // null: no body
        bool asksETag;
        bool ifMatch;
    };
    // The price is 2 x 4 = 8, and startTime is 0 because this test leaves the clock alone.
    const json record{{"itemKey", FEED}, {"qty", 2}, {"startTime", 0}, {"coin", 8}};
    const json sellings{{key, {{"k", FEED}, {"q", 2}}}};
    // The order is part of the check. Buying re-reads the listing with its ETag, then writes it
    // back with quantity 0 and the buyer's id under If-Match, so a change made in between makes
    // the write fail instead of being overwritten. The seller's advert entry is then set to 0 by
    // the same read and conditional write. Collecting deletes the listing under the same
    // condition. The endTime of 7200 is the advert's duration counted from time 0.
    const std::vector<Expected> expected = {
        {"POST", "POST", "/sellingLogs/sellerA.json", record, false, false},
        {"GET", "GET", "/sellingLogs/sellerA.json", nullptr, false, false},
        {"PUT", "PUT", "/adverLogs/sellerA/.json",
         {{"name", "햇살목장"}, {"intro", "싸요"}, {"endTime", 7200}, {"sellings", sellings}}, false, false},
        {"POST", "PATCH", "/adverLogs/sellerA.json",
         {{"name", "햇살목장"}, {"intro", "더 싸요"}, {"endTime", 7200}, {"sellings", sellings}}, false, false},
        {"GET", "GET", "/adverLogs.json", nullptr, false, false},
        {"GET", "GET", "/adverLogs/buyerB/.json", nullptr, false, false},
        {"GET", "GET", "/sellingLogs/sellerA.json", nullptr, false, false},
        {"GET", "GET", listing, nullptr, true, false},
        {"PUT", "PUT", listing, {{"itemKey", FEED}, {"qty", 0}, {"startTime", 0}, {"coin", 8}, {"buyer", "buyerB"}}, true, true},
        {"GET", "GET", entry, nullptr, true, false},
        {"POST", "PATCH", entry, {{"q", 0}}, true, true},
        {"GET", "GET", "/sellingLogs/sellerA.json", nullptr, false, false},
        {"GET", "GET", listing, nullptr, true, false},
        {"DELETE", "DELETE", listing, nullptr, true, true},
        {"DELETE", "DELETE", "/adverLogs/sellerA.json", nullptr, false, false},
    };
    const auto seen = proxy.seen();
    // Must stop the test on a mismatch, since the loop indexes seen by the positions of expected.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& want = expected[i];
        const auto& got = seen[i];
        SCOPED_TRACE(std::to_string(i) + " " + want.method + " " + want.path);
        EXPECT_EQ(got.wireMethod, want.wireMethod);
        EXPECT_EQ(got.method, want.method);
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(got.headers.count("x-http-method-override") > 0, std::string(want.method) == "PATCH");
        EXPECT_EQ(got.headers.count("x-firebase-etag") > 0, want.asksETag);
        EXPECT_EQ(got.headers.count("if-match") > 0, want.ifMatch);
        if (want.body.is_null()) {
            EXPECT_EQ(got.body, "");
        } else {
            // With exceptions turned off, a malformed body parses to a discarded value and shows
            // up as a failed comparison rather than ending the test with a throw.
            EXPECT_EQ(json::parse(got.body, nullptr, false), want.body);
            EXPECT_EQ(got.headers.at("content-type"), "application/json");
        }
    }
}

TEST_F(TradeFlow, PostsOutsideTheSelectorsRangesAreRefusedBeforeAnyRequest) {
    // Most rows break one limit by a single step: 11 units against 10, 7 rice against the 6 held,
    // a unit price of 21 against 4 x 5 = 20. The coupon's worth of 0 gives a top price of 0, so 1
    // is already too much.
    const struct {
        const char* what;
        const char* itemKey;
        std::int64_t qty;
        std::int64_t unitPrice;
    } refused[] = {
        {"nothing chosen", "", 0, 0},
        {"diamonds (a parameter)", "18_3", 1, 0},
        {"coins (a parameter)", "18_2", 1, 0},
        {"goods no table defines", "19_999", 1, 1},
        {"more than 10", FEED, 11, 1},
        {"more than the player holds", RICE, 7, 1},
        {"a negative quantity", FEED, -1, 1},
        {"a unit price above 4 x worth", FEED, 1, 21},
        {"a negative unit price", FEED, 1, -1},
        {"a coupon above its worth of 0", "17_20", 1, 1},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        TradeProblem problem;
        // The refusal is reported inside the call itself, so the checks below need no drain().
        EXPECT_FALSE(seller.service().myStall().post(c.itemKey, c.qty, c.unitPrice, {},
                                                     [&](const TradeProblem& p) { problem = p; }));
        EXPECT_EQ(problem.kind, TradeProblem::Kind::Refused);
        EXPECT_EQ(http->pendingCount(), 0u);
        // A refused post must leave no pending entry either, or the local store would hold a trade
        // that was not started.
        EXPECT_EQ(seller.pendingCount(), 0u);
    }
    EXPECT_EQ(seller.qty(FEED), 15);
    EXPECT_EQ(seller.qty(RICE), 6);
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());

    // The selector's edges are accepted: 10 units at 4 x worth, a coupon for nothing, and a quantity
    // of 0, which stands at once as sold and yields 0 coins.
    ASSERT_NE(postNow(seller, FEED, 10, 20), nullptr);
    // Moves the next post to a later second, so its start time differs from that of the post
    // before.
    advanceSeconds(1);
    ASSERT_NE(postNow(seller, "17_20", 3, 0), nullptr);
    advanceSeconds(1);
    const auto nothing = postNow(seller, RICE, 0, 2);
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->isSold());
    EXPECT_EQ(nothing->coin(), 0);
    std::int64_t collected = -1;
    seller.service().myStall().collect(nothing, [&](std::int64_t coins) { collected = coins; }, {});
    drain();
    EXPECT_EQ(collected, 0);
    // Three listings were posted and the empty one has been collected, which leaves the feed and
    // the coupons.
    EXPECT_EQ(openOwnStall(seller).size(), 2u);
}

TEST_F(TradeFlow, TheSameOfferTwiceInOneSecondIsOnePost) {
    // Left undrained on purpose: the repeat below must meet the first post while it is in flight
    // and be told Busy.
    ASSERT_TRUE(seller.service().myStall().post(FEED, 2, 5, {}, {}));
    TradeProblem second;
    EXPECT_FALSE(seller.service().myStall().post(FEED, 2, 5, {}, [&](const TradeProblem& p) { second = p; }));
    EXPECT_EQ(second.kind, TradeProblem::Kind::Busy);
    drain();
    TradeProblem third;
    // The first post has been answered, but the manual clock still shows the same second, so the
    // same offer is now Refused instead of Busy.
    EXPECT_FALSE(seller.service().myStall().post(FEED, 2, 5, {}, [&](const TradeProblem& p) { third = p; }));
    EXPECT_EQ(third.kind, TradeProblem::Kind::Refused);
    // The goods were taken once: 15 - 2 = 13.
    EXPECT_EQ(seller.qty(FEED), 13);
    EXPECT_EQ(node("/sellingLogs/sellerA.json").size(), 1u);
}

TEST_F(TradeFlow, TradeStaysClosedUntilThePlayerHasADatabaseId) {
    TradePlayer newcomer;
    setUpPlayer(newcomer, "newcomer", "buyer-farm.json", server.baseUrl());
    newcomer.me->setObjectId("");  // a new player before the database made its record
    TradeService& trade = newcomer.service();
    EXPECT_FALSE(trade.isOpen());
    std::vector<TradeProblem> problems;
    // Collects the problems of the seven calls below. They are counted without a drain(), so each
    // call has to report before it returns.
    auto keep = [&](const TradeProblem& p) { problems.push_back(p); };
    trade.myStall().open({}, keep);
    EXPECT_FALSE(trade.myStall().post(FEED, 1, 1, {}, keep));
    trade.purchases().open("sellerA", {}, keep);
    EXPECT_FALSE(trade.purchases().buy("sellerA", SellingLog::create("k1", "sellerA", FEED, 1, 0, 5), {}, {}, keep));
    trade.billboard().readAdverts({}, keep);
    trade.billboard().readMyAdvert({}, keep);
    EXPECT_FALSE(trade.billboard().post("n", "i", {}, keep));
    ASSERT_EQ(problems.size(), 7u);
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.kind, TradeProblem::Kind::Closed);
        EXPECT_EQ(problem.text, TradeProblem::CLOSED_TEXT);
    }
    EXPECT_EQ(http->pendingCount(), 0u) << "an empty id would address the whole folder";
    // The newcomer is local to this test, and TearDown drops just the fixture's own three players.
    drop(newcomer);
}

TEST_F(TradeFlow, AFailedReadReportsTheConnectionInsteadOfAnEmptyStallOrBoard) {
    postNow(seller, FEED, 2, 5);
    // The listing above exists by now, so an empty list handed to a callback would be a false
    // answer, not merely a missing one.
    server.kill9();
    std::vector<TradeProblem> problems;
    auto keep = [&](const TradeProblem& p) { problems.push_back(p); };
    bool anyList = false;
    seller.service().myStall().open([&](const SellingLogList&) { anyList = true; }, keep);
    buyer.service().purchases().open("sellerA", [&](const SellingLogList&) { anyList = true; }, keep);
    buyer.service().billboard().readAdverts([&](const AdverLogList&) { anyList = true; }, keep);
    buyer.service().billboard().readMyAdvert([&](const AdverLogPtr&) { anyList = true; }, keep);
    drain();
    EXPECT_FALSE(anyList);
    // Four reads, one problem from each: none stays silent and none reports twice.
    ASSERT_EQ(problems.size(), 4u);
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.kind, TradeProblem::Kind::Connection);
        EXPECT_EQ(problem.text, TradeProblem::CONNECTION_TEXT);
    }
}

TEST_F(TradeFlow, DiamondsPayForMissingCoinsWhileTheSellerCollectsTheFullPrice) {
    const auto posted = postNow(seller, FEED, 4, 20);  // 80 coins
    ASSERT_NE(posted, nullptr);
    // The price is 80 and 500 - 470 = 30 coins remain, hence the 50 missing.
    buyer.me->costItem(Param::COIN_KEY, -470, false);  // 30 coins left: 50 missing
    const SellingLogList shown = openStallOf(buyer, "sellerA");
    ASSERT_EQ(shown.size(), 1u);
    const DataQtyList tooFew{DataQty::make(Param::DIA_KEY, -399)};
    TradeProblem problem;
    // The call is accepted although the diamonds are one short of the 400 used below; the refusal
    // arrives during drain(), and the buyer's 40 diamonds stay untouched.
    EXPECT_TRUE(buyer.service().purchases().buy("sellerA", shown[0], tooFew, {}, [&](const TradeProblem& p) { problem = p; }));
    drain();
    EXPECT_EQ(problem.kind, TradeProblem::Kind::Refused) << "costs are checked again against the re-read price";
    EXPECT_EQ(buyer.qty(Param::DIA_KEY), 40);

    // Tops the diamonds up to exactly 400, so the purchase must end at 0.
    buyer.me->gainItem(Param::DIA_KEY, 400 - 40, false);
    const DataQtyList diamonds{DataQty::make(Param::DIA_KEY, -400)};
    SellingLogPtr bought;
    buyer.service().purchases().buy("sellerA", shown[0], diamonds, [&](const SellingLogPtr& l) { bought = l; }, {});
    drain();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(buyer.qty(Param::DIA_KEY), 0);
    // The charge is the cost list as given: it names diamonds alone, so the 30 coins stay.
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 30);
    EXPECT_EQ(buyer.qty(FEED), 19);

    std::int64_t collected = 0;
    seller.service().myStall().collect(openOwnStall(seller).at(0), [&](std::int64_t coins) { collected = coins; }, {});
    drain();
    EXPECT_EQ(collected, 80);
}

TEST_F(TradeFlow, GoodsAreGrantedIntoAFullSilo) {
    const auto posted = postNow(seller, FEED, 5, 1);
    ASSERT_NE(posted, nullptr);
    // Fills the remaining room with rice; the assertion after it confirms that the silo is full
    // before the purchase begins.
    buyer.me->gainItem(RICE, buyer.me->maxSiloQty() - buyer.me->siloQty(), false);
    ASSERT_FALSE(buyer.me->hasEnoughInvenSpace());
    const SellingLogList shown = openStallOf(buyer, "sellerA");
    buyer.service().purchases().buy("sellerA", shown.at(0), coinsOf(*shown[0]), {}, {});
    drain();
    // 15 + 5 = 20: the paid goods are granted beyond the silo's limit rather than lost.
    EXPECT_EQ(buyer.qty(FEED), 20);
}

TEST_F(TradeFlow, ASoldCellStillOpensTheBuyAndEndsInTheSoldOutAlertWithoutCharge) {
    const auto posted = postNow(seller, FEED, 1, 5);
    SellingLogList shown = openStallOf(buyer, "sellerA");
    buyer.service().purchases().buy("sellerA", shown.at(0), coinsOf(*shown[0]), {}, {});
    drain();
    ASSERT_TRUE(shown[0]->isSold());
    // Taken after the first, successful purchase, so both later attempts are measured against a
    // balance that already includes its cost.
    const auto coins = buyer.qty(Param::COIN_KEY);
    TradeProblem problem;
    buyer.service().purchases().buy("sellerA", shown[0], coinsOf(*shown[0]), {}, [&](const TradeProblem& p) { problem = p; });
    drain();
    EXPECT_EQ(problem.kind, TradeProblem::Kind::SoldOut);
    EXPECT_EQ(problem.text, TradeProblem::SOLD_OUT_TEXT);
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), coins);

    // Collected by the seller: the listing reads as none, with the same alert.
    seller.service().myStall().collect(openOwnStall(seller).at(0), {}, {});
    drain();
    // Stands for a cell drawn before the sale: this copy still looks unsold, while the server no
    // longer has the listing.
    auto stale = SellingLog::create(posted->key(), "sellerA", FEED, 1, 0, 5);
    // Cleared so that the SoldOut left from the previous attempt can't satisfy the check below.
    problem = {};
    buyer.service().purchases().buy("sellerA", stale, coinsOf(*stale), {}, [&](const TradeProblem& p) { problem = p; });
    drain();
    EXPECT_EQ(problem.kind, TradeProblem::Kind::SoldOut);
    // The failed purchase also corrects the stale cell, as a successful one does.
    EXPECT_TRUE(stale->isSold());
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), coins);
}

TEST_F(TradeFlow, TheBillboardListsOthersAdvertsEndedOnesIncludedWithPlainTextNames) {
    // The name and intro exercise the text cleaning: the line break becomes a space, the control
    // character disappears, the tags stay as literal text, and the 150 characters are cut to 100.
    putNode("/adverLogs/farmC.json", json{{"name", "<b>큰</b>\n목장\x01"}, {"intro", std::string(150, 'x')},
                                          {"endTime", -5}, {"sellings", {{"k1", {{"k", FEED}, {"q", 2}}}}}});
    putNode("/adverLogs/error.json", json{{"name", "error"}, {"intro", ""}, {"endTime", 9000}});
    advanceSeconds(10);
    ASSERT_NE(postNow(seller, FEED, 2, 5), nullptr);
    seller.service().billboard().post("햇살목장", "싸요", {}, {});
    drain();

    AdverLogList cards;
    buyer.service().billboard().readAdverts([&](const AdverLogList& c) { cards = c; }, {});
    drain();
    ASSERT_EQ(cards.size(), 3u) << "a player id named \"error\" is data, not a failed read";
    std::map<std::string, AdverLogPtr> byKey;
    // Looked up by key so that the checks don't depend on the order of the cards.
    for (const auto& card : cards) byKey[card->key()] = card;
    ASSERT_TRUE(byKey.count("farmC"));
    EXPECT_EQ(byKey["farmC"]->name(), "<b>큰</b> 목장");
    EXPECT_EQ(byKey["farmC"]->intro().size(), 100u);
    EXPECT_FALSE(byKey["farmC"]->isRunning(10)) << "ended, and still listed";
    ASSERT_TRUE(byKey.count("sellerA"));
    EXPECT_EQ(byKey["sellerA"]->sellings().size(), 1u);
    EXPECT_EQ(byKey["sellerA"]->endTime(), 10 + AdverLog::DURATION);

    AdverLogList own;
    seller.service().billboard().readAdverts([&](const AdverLogList& c) { own = c; }, {});
    drain();
    EXPECT_EQ(own.size(), 2u) << "the player's own advert is never a card";
    // The player's own advert is left out of the cards handed to the callback but is still kept in
    // the player's data, so 2 cards go with 3 logs.
    EXPECT_EQ(seller.me->adverLogs().size(), 3u);
}

TEST_F(TradeFlow, AnAdvertPostedBeforeTheListingsAreReadCarriesNoSellings) {
    ASSERT_NE(postNow(seller, FEED, 2, 5), nullptr);
    // The new run starts without the listings in memory; they come back with the next read of the
    // stall.
    restart(seller, server.baseUrl());
    // A run that has not posted yet writes the record anew, even over one of an earlier run.
    putNode("/adverLogs/sellerA.json", json{{"name", "old"}, {"intro", "old"}, {"endTime", 1}, {"extra", 1}});
    // No drain() before the advert is posted: the listings are still on their way when its record
    // is put together, so it has no sellings.
    seller.service().myStall().open({}, {});
    seller.service().billboard().post("햇살목장", "지금", {}, {});
    drain();
    // The old record's extra field is gone as well, which shows that the whole node was replaced
    // and not merged.
    EXPECT_EQ(node("/adverLogs/sellerA.json"), (json{{"name", "햇살목장"}, {"intro", "지금"}, {"endTime", 7200}}));
    ASSERT_NE(seller.me->adverLog(), nullptr);
    // Once posted in this run, the advert is updated.
    seller.service().billboard().post("햇살목장", "다시", {}, {});
    drain();
    EXPECT_EQ(node("/adverLogs/sellerA/intro.json"), "다시");
    // The listings have arrived since the first advert, so the update adds the one listing to the
    // record.
    EXPECT_EQ(node("/adverLogs/sellerA/sellings.json").size(), 1u);
}

TEST_F(TradeFlow, AStallOpenedWhileAPostIsOnItsWayHoldsTheListingOnce) {
    // The post is left in flight so that the opening of the stall overlaps it.
    ASSERT_TRUE(seller.service().myStall().post(FEED, 2, 5, {}, {}));
    SellingLogList shown;
    seller.service().myStall().open([&](const SellingLogList& l) { shown = l; }, {});
    drain();
    // The listing can reach the player both from the post's own answer and from the read, and must
    // still be held once.
    EXPECT_EQ(seller.me->sellingLogs().size(), 1u);
    EXPECT_EQ(seller.qty(FEED), 13) << "the post on its way was not given back by the read";
    EXPECT_EQ(seller.pendingCount(), 0u);
    EXPECT_EQ(openOwnStall(seller).size(), 1u);
}

TEST_F(TradeFlow, AnswersAfterTheScreenClosedAreDroppedWhileTheTradeSettles) {
    ASSERT_NE(postNow(seller, FEED, 3, 10), nullptr);
    const SellingLogList shown = openStallOf(buyer, "sellerA");
    ASSERT_EQ(shown.size(), 1u);
    // Plays the part of the stall window: callbacks wrapped by guard() stop being delivered once
    // the token is destroyed.
    auto window = std::make_unique<LifetimeToken>();
    bool reached = false;
    buyer.service().purchases().buy("sellerA", shown[0], coinsOf(*shown[0]),
                                    window->guard([&](const SellingLogPtr&) { reached = true; }),
                                    window->guard([&](const TradeProblem&) { reached = true; }));
    window.reset();  // the stall window closed
    drain();
    // Neither the success nor the failure callback may run, since both would refer to a window
    // that is gone.
    EXPECT_FALSE(reached);
    EXPECT_EQ(buyer.qty(FEED), 18);
    // The goods arrived and the pending entry was cleared, so settling a trade doesn't depend on
    // the screen's callbacks.
    EXPECT_EQ(buyer.pendingCount(), 0u);
}

}  // namespace
}  // namespace orvo::test
