// The player's own stall: listing goods through the silo's selector, the selector's ranges, the
// collection of a sold listing, a failed read with its retry, an answer after the window closed and
// a stall of more goods than its atlas holds.
#include "StallScreen.h"

#include "data/item/Param.h"
#include "platform/display/Image.h"

namespace orvo::test {
namespace {

using nlohmann::json;

constexpr const char* FEED = "19_1";    // 15 held, worth 5
constexpr const char* EGG = "19_7";     // 8 held, worth 8
constexpr const char* COUPON = "17_20";  // 3 held, worth nothing
constexpr const char* COIN = Param::COIN_KEY;

class MySellingWindowTest : public StallScreenTest {};

TEST_F(MySellingWindowTest, GoodsAreListedBoughtByAnotherPlayerAndCollectedAndTheResultIsKept) {
    auto stall = openStall();
    ASSERT_NE(stall, nullptr);
    ASSERT_TRUE(stall->isRead());
    EXPECT_TRUE(stall->gridContainer()->symbols().empty()) << "a stall that was never used";
    EXPECT_FALSE(stall->notice()->visible());

    // A unit price of 5 and a quantity of 4: a listing of 20 coins.
    const SellingLogPtr listed = listGoods(*stall, FEED, 4, 5);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->coin(), 20);
    EXPECT_EQ(stall->invenWindow(), nullptr) << "the selector closed after the post";
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(seller.qty(FEED), 11);
    EXPECT_EQ(node("/sellingLogs/sellerA/" + listed->key() + ".json"),
              (json{{"itemKey", FEED}, {"qty", 4}, {"startTime", listed->startTime()}, {"coin", 20}}));
    auto& cell = dynamic_cast<MySellingLogSymbol&>(*stall->gridContainer()->symbols().back());
    EXPECT_EQ(cell.qtyTF()->text(), "4");
    EXPECT_TRUE(cell.priceTag()->visible());
    EXPECT_FALSE(cell.soldTF()->visible());

    // A tap on a listing still on sale does nothing.
    tapOn(cell);
    settle();
    EXPECT_EQ(seller.qty(COIN), 500);
    tapOn(*stall->closeBtn());
    settle();
    EXPECT_EQ(windowCount(), 0);

    actAs(buyer);
    const SellingLogList shown = [&] {
        SellingLogList listings;
        trade().purchases().open(SELLER, [&](const SellingLogList& l) { listings = l; }, {});
        settle();
        return listings;
    }();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(trade().purchases().buy(SELLER, shown[0], {shown[0]->coinCost()}, {}, {}));
    settle();
    EXPECT_EQ(buyer.qty(FEED), 6);

    actAs(seller);
    stall = openStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    auto& sold = dynamic_cast<MySellingLogSymbol&>(*stall->gridContainer()->symbols().front());
    ASSERT_TRUE(sold.sellingLog()->isSold());
    EXPECT_FALSE(sold.soldTF()->visible()) << "the seller sees the coins waiting, not \"판매완료\"";
    EXPECT_TRUE(sold.priceTag()->visible());
    EXPECT_DOUBLE_EQ(sold.iconImg()->alpha(), SellingLogSymbol::SOLD_ICON_ALPHA);

    tapOn(sold);
    tapOn(sold);  // a second tap while the collection is on its way pays nothing more
    settle();
    EXPECT_EQ(seller.qty(COIN), 520);
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());

    restart(seller);
    restart(buyer);
    EXPECT_EQ(seller.qty(COIN), 520);
    EXPECT_EQ(seller.qty(FEED), 11);
    EXPECT_EQ(buyer.qty(FEED), 6);
    EXPECT_EQ(buyer.qty(COIN), 10);
    EXPECT_EQ(seller.pendingCount() + buyer.pendingCount(), 0u);
}

// The selector offers at most 10 of what the player holds, starting at the top, for a unit price of
// 0 to 4 times the goods' worth starting at twice it; "등록" stays off until goods are chosen.
TEST_F(MySellingWindowTest, TheSelectorsRangesFollowTheGoodsAndNothingIsListedBeforeGoodsAreChosen) {
    const auto stall = openStall();
    const auto inven = openSelector(*stall);
    ASSERT_NE(inven, nullptr);
    const auto& panel = inven->invenSelectPanel();
    EXPECT_FALSE(panel->okBtn()->enabled());
    tapOn(*panel->okBtn());
    settle();
    EXPECT_EQ(stall->invenWindow(), inven) << "nothing chosen, nothing listed";
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());

    struct Case {
        const char* key;
        int qty, maxQty, price, maxPrice;
    };
    const Case cases[] = {
        {FEED, 10, 10, 10, 20},  // 15 held
        {EGG, 8, 8, 16, 32},
        {COUPON, 3, 3, 0, 0},  // coupons are worth nothing: listed for 0 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        IconTextSymbol* goods = goodsCell(*inven, c.key);
        ASSERT_NE(goods, nullptr);
        tapOn(*goods);
        EXPECT_TRUE(panel->okBtn()->enabled());
        EXPECT_EQ(panel->qtySelector()->qty(), c.qty);
        EXPECT_EQ(panel->qtySelector()->minQty(), 0);
        EXPECT_EQ(panel->qtySelector()->maxQty(), c.maxQty);
        EXPECT_EQ(panel->priceSelector()->qty(), c.price);
        EXPECT_EQ(panel->priceSelector()->maxQty(), c.maxPrice);
        tapOn(*panel->qtySelector()->plusBtn());
        EXPECT_EQ(panel->qtySelector()->qty(), c.maxQty) << "no more than the top";
    }

    // A quantity of 0 is a listing too: sold at once, for nothing.
    setSelector(*panel->qtySelector(), 0);
    tapOn(*panel->okBtn());
    settle();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    auto& empty = dynamic_cast<MySellingLogSymbol&>(*stall->gridContainer()->symbols().front());
    EXPECT_TRUE(empty.sellingLog()->isSold());
    EXPECT_EQ(empty.sellingLog()->coin(), 0);
    EXPECT_EQ(seller.qty(COUPON), 3);
    tapOn(empty);
    settle();
    EXPECT_EQ(seller.qty(COIN), 500);
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
}

TEST_F(MySellingWindowTest, AFailedReadSaysSoAndItsRetryShowsTheStall) {
    putNode("/sellingLogs/sellerA/-Nlisting00000000001.json",
            json{{"itemKey", EGG}, {"qty", 2}, {"startTime", 5}, {"coin", 30}});
    proxy->failNext("GET", "/sellingLogs/sellerA", LoopbackProxy::Fault::Refuse);
    const auto stall = openStall();
    ASSERT_NE(stall, nullptr);
    const auto& notice = *stall->notice();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.textTF()->text(), "서버 연결이 원활하지 않습니다.");
    EXPECT_TRUE(notice.retryBtn()->visible());
    EXPECT_FALSE(stall->isRead());
    EXPECT_FALSE(stall->okBtn()->enabled()) << "nothing is listed into a stall that could not be read";
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());

    tapOn(*notice.retryBtn());
    settle();
    EXPECT_FALSE(notice.visible());
    EXPECT_TRUE(stall->okBtn()->enabled());
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    EXPECT_EQ(dynamic_cast<SellingLogSymbol&>(*stall->gridContainer()->symbols().front()).sellingLog()->coin(), 30);
}

// The stall is closed while its read is on its way: the answer changes nothing on the window, and
// the player's listings are read all the same.
TEST_F(MySellingWindowTest, AnAnswerAfterTheStallClosedIsDropped) {
    putNode("/sellingLogs/sellerA/-Nlisting00000000001.json",
            json{{"itemKey", EGG}, {"qty", 2}, {"startTime", 5}, {"coin", 30}});
    proxy->failNext("GET", "/sellingLogs/sellerA", LoopbackProxy::Fault::Hold);
    windows().openSellingWindow();
    advance(0.5);
    ASSERT_TRUE(waitForFaults(1));
    const auto stall = topWindowOf<MySellingWindow>();
    ASSERT_NE(stall, nullptr);
    tapOn(*stall->closeBtn());
    advance(0.5);
    EXPECT_EQ(windowCount(), 0);

    proxy->release();
    settle();
    EXPECT_TRUE(stall->gridContainer() == nullptr || stall->gridContainer()->symbols().empty());
    EXPECT_FALSE(stall->isRead());
    EXPECT_EQ(seller.me->sellingLogs().size(), 1u) << "the stall was read all the same";
}

// Forty kinds of goods, more than the stall's 512 x 512 atlas holds, and two listings of one kind:
// every cell shows its goods, each kind is drawn into the atlas once, the kinds past its room draw
// from the icon atlas, and a finger reaches the last row.
TEST_F(MySellingWindowTest, AStallOfMoreGoodsThanItsAtlasHoldsShowsEveryListing) {
    std::vector<std::string> kinds = tradeGoods(40);
    ASSERT_EQ(kinds.size(), 40u);
    kinds.push_back(kinds.front());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        putNode("/sellingLogs/sellerA/" + listingKey(i) + ".json",
                json{{"itemKey", kinds[i]}, {"qty", 1}, {"startTime", std::int64_t(i)}, {"coin", 1}});
    }
    const auto stall = openStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), kinds.size());
    const auto& atlas = stall->iconAtlas();
    EXPECT_LT(atlas.regionCount(), 40u) << "the atlas holds fewer kinds than the stall shows";
    EXPECT_GT(atlas.regionCount(), 10u);
    const auto& texture = stall->iconAtlas().atlas().renderTexture();
    std::size_t fromAtlas = 0;
    const auto cells = cellsOf<MySellingLogSymbol>(*stall->gridContainer());
    for (const auto* cell : cells) {
        ASSERT_NE(cell->iconImg(), nullptr);
        ASSERT_NE(cell->iconImg()->texture(), nullptr);
        fromAtlas += cell->iconImg()->texture()->source() == texture->source() ? 1 : 0;
    }
    EXPECT_EQ(fromAtlas, atlas.regionCount() + 1) << "the second listing of one kind draws from its one region";
    const auto& first = cells.front()->iconImg()->texture()->region();
    const auto& again = cells.back()->iconImg()->texture()->region();
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);

    MySellingLogSymbol& last = *cells.back();
    EXPECT_FALSE(liesInView(*stall->scroller(), last));
    bringIntoView(*stall->scroller(), last);
    EXPECT_TRUE(liesInView(*stall->scroller(), last));
}

// The stall is closed while the collection of a sold listing waits for its answer: the coins are
// credited once, after the removal went through, and the next opening shows the stall without it.
TEST_F(MySellingWindowTest, ACollectionWhoseStallClosedMeanwhileCreditsTheCoinsOnce) {
    putNode("/sellingLogs/sellerA/-Nlisting00000000001.json",
            json{{"itemKey", EGG}, {"qty", 0}, {"startTime", 5}, {"coin", 30}, {"buyer", "buyerB"}});
    auto stall = openStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    proxy->failNext("DELETE", "/sellingLogs/sellerA/", LoopbackProxy::Fault::Hold);
    tapOn(*stall->gridContainer()->symbols().front());
    advance(0.5);
    ASSERT_TRUE(waitForFaults(1));
    tapOn(*stall->closeBtn());
    advance(0.5);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(seller.qty(COIN), 500) << "nothing credited before the removal went through";

    proxy->release();
    settle();
    EXPECT_EQ(seller.qty(COIN), 530);
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());
    stall = openStall();
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
    EXPECT_EQ(seller.qty(COIN), 530);
}

}  // namespace
}  // namespace orvo::test
