// Buying from another player's stall, opened from that player's card on the billboard: the purchase
// through the cost window (coins, or 8 diamonds for each missing coin), a listing sold meanwhile or
// already, one purchase at a time, listings past the tenth, a failed read with its retry and an
// answer after the window closed.
#include "StallScreen.h"

#include "data/item/Param.h"

namespace orvo::test {
namespace {

using nlohmann::json;

constexpr const char* FEED = "19_1";  // worth 5
constexpr const char* EGG = "19_7";   // worth 8
constexpr const char* COIN = Param::COIN_KEY;
constexpr const char* DIA = Param::DIA_KEY;

class AdverLogWindowTest : public StallScreenTest {
protected:
    // The seller lists the goods and posts an advert of them, through the seller's own screens'
    // services; then the buyer takes the phone.
    void sellerAdvertises(const std::vector<std::tuple<std::string, int, int>>& goods) {
        actAs(seller);
        for (const auto& [key, qty, unitPrice] : goods) {
            trade().myStall().post(key, qty, unitPrice, {}, {});
            settle();
        }
        trade().myStall().open({}, {});
        settle();
        trade().billboard().post("햇살목장", "신선해요", {}, {});
        settle();
        actAs(buyer);
    }
    std::shared_ptr<AdverLogWindow> openSellersStall() {
        const auto board = openBillboard();
        return board ? openStallOf(*board, SELLER) : nullptr;
    }
    static SellingLogSymbol& cellOf(const AdverLogWindow& stall, std::size_t index) {
        return dynamic_cast<SellingLogSymbol&>(*stall.gridContainer()->symbols().at(index));
    }
    // Buys the cell's listing with coins and holds the write that marks it sold; false when the
    // write never came.
    bool buyHeldAtTheSale(SellingLogSymbol& cell) {
        proxy->failNext("PUT", "/sellingLogs/sellerA/", LoopbackProxy::Fault::Hold);
        tapOn(cell);
        settle();
        const auto cost = topWindowOf<CostWindow>();
        if (!cost) return false;
        tapOn(*cost->applyBtn());
        advance(0.5);
        return waitForFaults(1);
    }
};

// The buyer holds 30 coins: the 60-coin eggs cost 240 diamonds, the seller collects 60 coins.
TEST_F(AdverLogWindowTest, AListingIsBoughtThroughTheCostWindowAndItsCellTurnsSold) {
    sellerAdvertises({{EGG, 6, 10}, {FEED, 2, 5}});
    const auto stall = openSellersStall();
    ASSERT_NE(stall, nullptr);
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 2u);
    SellingLogSymbol& eggs = cellOf(*stall, 0);
    EXPECT_EQ(eggs.qtyTF()->text(), "6");
    EXPECT_FALSE(eggs.soldTF()->visible());

    tapOn(eggs);
    settle();
    const auto cost = topWindowOf<CostWindow>();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->title(), "구입하기");
    EXPECT_FALSE(cost->applyBtn()->visible());
    EXPECT_EQ(cost->diaBtn()->text(), "다이아240개로 바로실행");
    tapOn(*cost->diaBtn());
    settle();
    EXPECT_EQ(buyer.qty(DIA), 160);
    EXPECT_EQ(buyer.qty(COIN), 30);
    EXPECT_EQ(buyer.qty(EGG), 6);
    EXPECT_TRUE(eggs.soldTF()->visible());
    EXPECT_FALSE(eggs.priceTag()->visible());
    EXPECT_FALSE(eggs.qtyTF()->visible());
    EXPECT_DOUBLE_EQ(eggs.iconImg()->alpha(), SellingLogSymbol::SOLD_ICON_ALPHA);
    const std::string key = eggs.sellingLog()->key();
    EXPECT_EQ(node("/sellingLogs/sellerA/" + key + "/qty.json"), 0);
    EXPECT_EQ(node("/sellingLogs/sellerA/" + key + "/buyer.json"), "buyerB");
    EXPECT_EQ(node("/adverLogs/sellerA/sellings/" + key + "/q.json"), 0);

    // The feed costs 10 coins, which the buyer holds.
    buyCell(cellOf(*stall, 1));
    EXPECT_EQ(buyer.qty(COIN), 20);
    EXPECT_EQ(buyer.qty(FEED), 4);

    actAs(seller);
    const auto own = openStall();
    for (auto* cell : cellsOf<MySellingLogSymbol>(*own->gridContainer())) tapOn(*cell);
    settle();
    EXPECT_EQ(seller.qty(COIN), 570) << "the seller collects the full price of both";
    restart(buyer);
    EXPECT_EQ(buyer.qty(EGG), 6);
    EXPECT_EQ(buyer.qty(DIA), 160);
}

// A listing that shows sold still opens the cost window (and costs nothing); one bought by another
// player after the stall was read, or collected by its seller, turns sold with the alert.
TEST_F(AdverLogWindowTest, AListingSoldOrGoneIsNotChargedAndTurnsSoldWithTheAlert) {
    sellerAdvertises({{EGG, 1, 5}, {EGG, 2, 5}, {FEED, 1, 5}});
    const auto stall = openSellersStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 3u);
    buyCell(cellOf(*stall, 0));
    ASSERT_TRUE(cellOf(*stall, 0).sellingLog()->isSold());
    const std::int64_t coins = buyer.qty(COIN), eggs = buyer.qty(EGG);

    // Meanwhile the second listing is bought by another player, and the third removed from the stall.
    const SellingLogPtr second = cellOf(*stall, 1).sellingLog();
    const SellingLogPtr third = cellOf(*stall, 2).sellingLog();
    putNode("/sellingLogs/sellerA/" + second->key() + ".json",
            json{{"itemKey", EGG}, {"qty", 0}, {"startTime", second->startTime()}, {"coin", second->coin()},
                 {"buyer", "rivalC"}});
    putNode("/sellingLogs/sellerA/" + third->key() + ".json", nullptr);

    for (std::size_t index : {0u, 1u, 2u}) {
        SCOPED_TRACE(index);
        buyCell(cellOf(*stall, index));
        EXPECT_EQ(dismissAlert(), "구매하지 못했습니다.이미 판매되었습니다");
        EXPECT_TRUE(cellOf(*stall, index).soldTF()->visible());
        EXPECT_EQ(buyer.qty(COIN), coins);
        EXPECT_EQ(buyer.qty(EGG), eggs);
    }
    EXPECT_EQ(buyer.pendingCount(), 0u);
}

// While a purchase waits for its answer no other cell takes a tap; once it is settled they do.
TEST_F(AdverLogWindowTest, NoOtherCellTakesTapsWhileAPurchaseIsPending) {
    sellerAdvertises({{FEED, 1, 5}, {FEED, 2, 5}});
    const auto stall = openSellersStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 2u);
    ASSERT_TRUE(buyHeldAtTheSale(cellOf(*stall, 0)));
    advance(0.1);
    EXPECT_FALSE(stall->takesPurchases());

    tapOn(cellOf(*stall, 1));
    advance(0.5);
    EXPECT_EQ(topWindowOf<CostWindow>(), nullptr) << "the other cell took no tap";

    proxy->release();
    settle();
    EXPECT_TRUE(cellOf(*stall, 0).soldTF()->visible());
    EXPECT_TRUE(stall->takesPurchases());
    tapOn(cellOf(*stall, 1));
    settle();
    EXPECT_NE(topWindowOf<CostWindow>(), nullptr);
}

// Thirteen listings, two to a column: those past the tenth are reached by drawing the strip along,
// and the last one can be bought.
TEST_F(AdverLogWindowTest, ListingsPastTheTenthAreReachedByTheStrip) {
    json sellings = json::object();
    for (std::size_t i = 0; i < 13; ++i) {
        putNode("/sellingLogs/sellerA/" + listingKey(i) + ".json",
                json{{"itemKey", FEED}, {"qty", 1}, {"startTime", std::int64_t(i)}, {"coin", 1}});
        sellings[listingKey(i)] = {{"k", FEED}, {"q", 1}};
    }
    putNode("/adverLogs/sellerA.json", json{{"name", "햇살목장"}, {"intro", ""}, {"endTime", 7200}, {"sellings", sellings}});
    actAs(buyer);
    const auto stall = openSellersStall();
    ASSERT_NE(stall, nullptr);
    const auto& cells = stall->gridContainer()->symbols();
    ASSERT_EQ(cells.size(), 13u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(liesInView(*stall->scroller(), *cells[i]), i < 8) << "four columns of two show";
    }
    auto& last = dynamic_cast<SellingLogSymbol&>(*cells.back());
    bringIntoView(*stall->scroller(), last);
    ASSERT_TRUE(liesInView(*stall->scroller(), last));
    buyCell(last);
    EXPECT_TRUE(last.sellingLog()->isSold());
    EXPECT_EQ(node("/sellingLogs/sellerA/" + listingKey(12) + "/buyer.json"), "buyerB");
}

TEST_F(AdverLogWindowTest, AFailedReadSaysSoAndItsRetryShowsTheStall) {
    sellerAdvertises({{FEED, 1, 5}});
    const auto board = openBillboard();
    proxy->failNext("GET", "/sellingLogs/sellerA", LoopbackProxy::Fault::Refuse);
    const auto stall = openStallOf(*board, SELLER);
    ASSERT_NE(stall, nullptr);
    EXPECT_TRUE(stall->notice()->visible());
    EXPECT_EQ(stall->notice()->textTF()->text(), "서버 연결이 원활하지 않습니다.");
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
    tapOn(*stall->notice()->retryBtn());
    settle();
    EXPECT_FALSE(stall->notice()->visible());
    EXPECT_EQ(stall->gridContainer()->symbols().size(), 1u);
}

TEST_F(AdverLogWindowTest, AnAnswerAfterTheStallClosedIsDropped) {
    sellerAdvertises({{FEED, 1, 5}});
    const auto board = openBillboard();
    proxy->failNext("GET", "/sellingLogs/sellerA", LoopbackProxy::Fault::Hold);
    tapOn(*board->cardOf(SELLER));
    advance(0.5);
    ASSERT_TRUE(waitForFaults(1));
    const auto stall = topWindowOf<AdverLogWindow>();
    ASSERT_NE(stall, nullptr);
    tapOn(*stall->closeBtn());
    advance(0.5);
    EXPECT_EQ(topWindowOf<AdverLogWindow>(), nullptr);
    proxy->release();
    settle();
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
    EXPECT_TRUE(stall->sellingLogs().empty());
}

// The stall is closed while a purchase waits for its answer: the window takes nothing of it, and the
// purchase settles all the same, the goods granted and the listing sold to this buyer.
TEST_F(AdverLogWindowTest, APurchaseWhoseStallClosedMeanwhileSettlesAllTheSame) {
    sellerAdvertises({{FEED, 2, 5}});
    const auto stall = openSellersStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    const std::int64_t coins = buyer.qty(COIN), feed = buyer.qty(FEED);
    const std::string key = cellOf(*stall, 0).sellingLog()->key();
    ASSERT_TRUE(buyHeldAtTheSale(cellOf(*stall, 0)));
    tapOn(*stall->closeBtn());
    advance(0.5);
    EXPECT_EQ(topWindowOf<AdverLogWindow>(), nullptr);

    proxy->release();
    settle();
    EXPECT_EQ(buyer.qty(COIN), coins - 10);
    EXPECT_EQ(buyer.qty(FEED), feed + 2);
    EXPECT_EQ(node("/sellingLogs/sellerA/" + key + "/buyer.json"), "buyerB");
    EXPECT_EQ(buyer.pendingCount(), 0u);
    EXPECT_EQ(topWindowOf<AlertWindow>(), nullptr) << "no alert from a closed stall";
}

}  // namespace
}  // namespace orvo::test
