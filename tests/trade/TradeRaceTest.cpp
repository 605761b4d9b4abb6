/*
 * Plays out purchases, collections and advert removals that collide, and checks that coins, goods
 * and server nodes still agree afterwards. A test arms a hold on the proxy, starts the action
 * whose request it should catch, and waits until the hold is reported. It then lets the competing
 * action reach the server, releases the held request and drains the client. Results are read on
 * both sides: the players' local quantities and the nodes under the seller's stall and advert.
 */
#include <gtest/gtest.h>

#include "data/item/Param.h"
#include "tests/trade/TradeTestFixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;
using Fault = LoopbackProxy::Fault;

constexpr const char* FEED = "19_1";

// Three players on one server; the proxy holds chosen writes so that requests of different players
// meet at the server in the order a race would bring them.
class TradeRaces : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        // Must precede setUpPlayer, whose boot copies the value into each client's configuration.
        // The fixture's 1500 ms could expire while a request is still held.
        timeoutMs = 10000;
        proxy = std::make_unique<LoopbackProxy>(server.baseUrl(), kDelayMs);
        setUpPlayer(seller, "sellerA", "seller-farm.json", proxy->baseUrl());
        setUpPlayer(buyer, "buyerB", "buyer-farm.json", proxy->baseUrl());
        setUpPlayer(rival, "buyerC", "buyer-farm.json", proxy->baseUrl());
        listing = postNow(seller, FEED, 3, 10);
        ASSERT_NE(listing, nullptr);
        seller.service().billboard().post("햇살목장", "싸요", {}, {});
        // The advert post is asynchronous. Draining here keeps set-up requests from meeting a hold
        // that a test arms later.
        drain();
    }
    void TearDown() override {
        // Held requests have to be let go first, or the drain would wait on them. The proxy itself
        // goes last, after the base class has dropped the players whose clients use it.
        proxy->release();
        drain();
        TradeTest::TearDown();
        proxy.reset();
    }

    struct Attempt {
        SellingLogPtr bought;
        std::optional<TradeProblem> problem;
        bool ended() const { return bought || problem; }
    };
    // Returns once the purchase is started, not settled. The callbacks keep a reference to the
    // attempt, so it must outlive the answer.
    void startBuy(TradePlayer& player, Attempt& attempt) {
        const auto shown = openStallOf(player, "sellerA");
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_TRUE(player.service().purchases().buy(
            "sellerA", shown[0], {shown[0]->coinCost()}, [&](const SellingLogPtr& l) { attempt.bought = l; },
            [&](const TradeProblem& p) { attempt.problem = p; }));
    }
    static void expectUntouched(const TradePlayer& player) {
        EXPECT_EQ(player.qty(FEED), 15);
        EXPECT_EQ(player.qty(Param::COIN_KEY), 500);
        EXPECT_EQ(player.pendingCount(), 0u);
    }
    // The fixture farm starts with 15 feed and 500 coins; the listing is 3 feed at 10 each, so 15
    // + 3 = 18 and 500 - 30 = 470.
    static void expectBought(const TradePlayer& player) {
        EXPECT_EQ(player.qty(FEED), 18);
        EXPECT_EQ(player.qty(Param::COIN_KEY), 470);
        EXPECT_EQ(player.pendingCount(), 0u);
    }

    std::unique_ptr<LoopbackProxy> proxy;
    SellingLogPtr listing;
};

TEST_F(TradeRaces, OfTwoBuyersWhoReadTheListingTogetherOneIsChargedAndTheOtherAlerted) {
    const std::string path = "/sellingLogs/sellerA/";
    proxy->failNext("PUT", path, Fault::Hold);
    // One call holds one write, so two buyers need two.
    proxy->failNext("PUT", path, Fault::Hold);
    Attempt first;
    Attempt second;
    startBuy(buyer, first);
    startBuy(rival, second);
    pumpUntil([&] { return proxy->waitForFaults(2, 1); });
    // Both re-read the listing on sale and set their coins aside.
    EXPECT_EQ(buyer.qty(Param::COIN_KEY), 470);
    EXPECT_EQ(rival.qty(Param::COIN_KEY), 470);
    proxy->release();
    pumpUntil([&] { return first.ended() && second.ended(); });
    // The callbacks can fire before the advert has been marked, so the remaining requests must
    // finish before its node is read.
    drain();

    ASSERT_NE(static_cast<bool>(first.bought), static_cast<bool>(second.bought)) << "exactly one buyer is served";
    // Either write may reach the server first after the release, so the winner is taken from the
    // outcome and the later checks follow it.
    const bool buyerWon = static_cast<bool>(first.bought);
    const Attempt& lost = buyerWon ? second : first;
    ASSERT_TRUE(lost.problem.has_value());
    EXPECT_EQ(lost.problem->kind, TradeProblem::Kind::SoldOut);
    EXPECT_EQ(lost.problem->text, TradeProblem::SOLD_OUT_TEXT);
    expectBought(buyerWon ? buyer : rival);
    expectUntouched(buyerWon ? rival : buyer);
    EXPECT_EQ(node("/sellingLogs/sellerA/" + listing->key() + "/buyer.json"), buyerWon ? "buyerB" : "buyerC");
    EXPECT_EQ(node("/adverLogs/sellerA/sellings/" + listing->key() + "/q.json"), 0);
}

TEST_F(TradeRaces, ABuyerMeetingACollectingSellerIsAlertedAndTheSellerCreditedOnce) {
    Attempt sale;
    startBuy(buyer, sale);
    pumpUntil([&] { return sale.ended(); });
    ASSERT_TRUE(sale.bought);

    const auto own = openOwnStall(seller);
    ASSERT_EQ(own.size(), 1u);
    proxy->failNext("DELETE", "/sellingLogs/sellerA/", Fault::Hold);
    // A list rather than a sum, so a repeated callback would show up as a second entry.
    std::vector<std::int64_t> credits;
    seller.service().myStall().collect(own[0], [&](std::int64_t coins) { credits.push_back(coins); }, {});
    pumpUntil([&] { return proxy->waitForFaults(1, 1); });
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 500) << "no coins before the DELETE succeeded";

    Attempt late;
    // With the DELETE held, the listing is still on the server, so the rival's stall read finds it
    // and the purchase itself has to be refused.
    startBuy(rival, late);
    pumpUntil([&] { return late.ended(); });
    ASSERT_TRUE(late.problem.has_value());
    EXPECT_EQ(late.problem->kind, TradeProblem::Kind::SoldOut);
    expectUntouched(rival);

    proxy->release();
    pumpUntil([&] { return !credits.empty(); });
    drain();
    EXPECT_EQ(credits, std::vector<std::int64_t>{30});
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 530);
    // Reuses the same listing object, now already collected.
    seller.service().myStall().collect(own[0], {}, {});
    drain();
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 530) << "a second tap credits nothing";
    EXPECT_EQ(seller.pendingCount(), 0u);
}

TEST_F(TradeRaces, APurchaseWrittenAfterTheCollectionNeitherChargesNorRecreatesTheListing) {
    proxy->failNext("PUT", "/sellingLogs/sellerA/", Fault::Hold);
    Attempt late;
    startBuy(rival, late);
    pumpUntil([&] { return proxy->waitForFaults(1, 1); });

    Attempt sale;
    // The rival's write has used up the only hold, so this purchase passes straight through.
    startBuy(buyer, sale);
    pumpUntil([&] { return sale.ended(); });
    ASSERT_TRUE(sale.bought);
    std::int64_t credited = 0;
    seller.service().myStall().collect(openOwnStall(seller).at(0), [&](std::int64_t coins) { credited = coins; }, {});
    pumpUntil([&] { return credited != 0; });
    // The stall must be empty before the release, so that the held write arrives at a listing that
    // no longer exists.
    ASSERT_TRUE(node("/sellingLogs/sellerA.json").is_null());

    proxy->release();
    pumpUntil([&] { return late.ended(); });
    drain();
    ASSERT_TRUE(late.problem.has_value());
    EXPECT_EQ(late.problem->kind, TradeProblem::Kind::SoldOut);
    expectUntouched(rival);
    expectBought(buyer);
    EXPECT_EQ(seller.qty(Param::COIN_KEY), 530);
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null()) << "the late write re-created no listing";
}

TEST_F(TradeRaces, TheAdvertIsMarkedOnlyWhileItsEntryExists) {
    // The seller's advert went away (the video) between the buyer's purchase and its advert mark.
    proxy->failNext("GET", "/sellings/", Fault::Hold);
    Attempt sale;
    startBuy(buyer, sale);
    pumpUntil([&] { return proxy->waitForFaults(1, 1); });
    bool removed = false;
    seller.service().billboard().deleteAdvert(seller.me->adverLog(), [&] { removed = true; }, {});
    // The purchase ends while the advert read is still held, which shows that the buyer's success
    // does not wait for the mark.
    pumpUntil([&] { return removed && sale.ended(); });
    proxy->release();
    drain();
    ASSERT_TRUE(sale.bought);
    // A lone sold mark written below the removed advert would make this node non-null again.
    EXPECT_TRUE(node("/adverLogs/sellerA.json").is_null()) << "no partial advert was written";
}

}  // namespace
}  // namespace orvo::test
