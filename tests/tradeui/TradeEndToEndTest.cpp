// A whole trade between two players, every step through the screens a player taps: the seller lists
// goods in the stall and posts an advert of them from the billboard; the buyer finds the advert on
// the billboard, opens the seller's stall from its card and buys through the cost window; the seller
// collects; both start again from their devices' stores and keep what the trade gave them.
#include "StallScreen.h"

#include "data/item/Param.h"
#include "ui/adver/GoodsLine.h"

namespace orvo::test {
namespace {

constexpr const char* EGG = "19_7";  // the seller holds 8, the buyer none
constexpr const char* COIN = Param::COIN_KEY;

class TradeEndToEndTest : public StallScreenTest {
protected:
    template <class W>
    void closeWith(const std::shared_ptr<W>& window) {
        ASSERT_NE(window, nullptr);
        tapOn(*window->closeBtn());
        settle();
    }
};

TEST_F(TradeEndToEndTest, ASellerListsAndAdvertisesABuyerBuysFromTheBoardTheSellerCollectsAndBothKeepIt) {
    const std::int64_t sellerCoins = seller.qty(COIN), sellerEggs = seller.qty(EGG);
    const std::int64_t buyerCoins = buyer.qty(COIN), buyerEggs = buyer.qty(EGG);

    // The seller's turn. Serving a shop guest belongs here as well once the shop's screens stand, so
    // that one run shows the shop's coins and the stall's side by side.
    auto stall = openStall();
    ASSERT_NE(stall, nullptr);
    const SellingLogPtr listed = listGoods(*stall, EGG, 2, 6);  // 12 coins: the buyer's 30 pay it
    ASSERT_NE(listed, nullptr);
    closeWith(stall);

    auto board = openBillboard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->myAdverPanel(), nullptr);
    tapOn(*board->myAdverPanel()->postBtn());
    settle();
    const auto form = topWindowOf<CreateAdverWindow>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->goodsLine(), nullptr);
    EXPECT_EQ(form->goodsLine()->cells().size(), 1u) << "the form shows the listed eggs";
    tapOn(*form->okBtn());
    settle();
    EXPECT_EQ(topWindowOf<CreateAdverWindow>(), nullptr);
    EXPECT_TRUE(board->myAdverPanel()->videoBtn()->visible()) << "the panel shows the advert just posted";
    closeWith(board);

    // The buyer's turn, on the buyer's phone.
    actAs(buyer);
    board = openBillboard();
    ASSERT_NE(board, nullptr);
    const AdverLogSymbol* card = board->cardOf(SELLER);
    ASSERT_NE(card, nullptr) << "the seller's advert is on the buyer's board";
    EXPECT_EQ(card->nameTF()->text(), "햇살목장");
    ASSERT_EQ(card->goodsLine()->cells().size(), 1u);
    const auto sellersStall = openStallOf(*board, SELLER);
    ASSERT_NE(sellersStall, nullptr);
    ASSERT_EQ(sellersStall->gridContainer()->symbols().size(), 1u);
    auto& eggs = dynamic_cast<SellingLogSymbol&>(*sellersStall->gridContainer()->symbols().front());
    buyCell(eggs);
    EXPECT_TRUE(eggs.soldTF()->visible());
    EXPECT_EQ(buyer.qty(EGG), buyerEggs + 2);
    EXPECT_EQ(buyer.qty(COIN), buyerCoins - 12);
    closeWith(sellersStall);
    closeWith(board);

    // The seller's turn again: the sold eggs wait in the stall with their coins.
    actAs(seller);
    stall = openStall();
    ASSERT_EQ(stall->gridContainer()->symbols().size(), 1u);
    auto& sold = dynamic_cast<MySellingLogSymbol&>(*stall->gridContainer()->symbols().front());
    ASSERT_TRUE(sold.sellingLog()->isSold());
    tapOn(sold);
    settle();
    EXPECT_TRUE(stall->gridContainer()->symbols().empty());
    closeWith(stall);

    restart(seller);
    restart(buyer);
    EXPECT_EQ(seller.qty(COIN), sellerCoins + 12);
    EXPECT_EQ(seller.qty(EGG), sellerEggs - 2);
    EXPECT_EQ(buyer.qty(COIN), buyerCoins - 12);
    EXPECT_EQ(buyer.qty(EGG), buyerEggs + 2);
    EXPECT_EQ(seller.pendingCount() + buyer.pendingCount(), 0u) << "no trade left open on either device";
    EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null()) << "the collected listing is gone";
}

}  // namespace
}  // namespace orvo::test
