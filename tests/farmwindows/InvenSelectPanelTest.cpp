// The stall's goods selector with goods of a very large coin value: the asking price runs from 0 to
// four times the value and starts at twice it, each held to the selector's int range rather than
// wrapping round to a negative price.
#include <limits>

#include "FarmWindowTest.h"
#include "data/item/Fruit.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/selling/InvenSelectPanel.h"

namespace orvo::test {
namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

class InvenSelectPanelTest : public FarmWindowTest {
protected:
    // The saved game's rice (25 held, so a lot of 10) at the coin value given.
    std::shared_ptr<Fruit> riceWorth(int coin) {
        auto rice = std::make_shared<Fruit>(*definition<Fruit>("70_1"));
        rice->setCoin(coin);
        return rice;
    }
};

TEST_F(InvenSelectPanelTest, ThePriceRangeOfCostlyGoodsIsHeldToTheIntRange) {
    struct Case {
        int coin;
        std::int64_t start, max, total;
    };
    const Case cases[] = {
        {2, 4, 8, 40},
        {536'870'911, 1'073'741'822, 2'147'483'644, kIntMax},  // the largest whose top fits
        {536'870'912, 1'073'741'824, kIntMax, kIntMax},
        {1'073'741'824, kIntMax, kIntMax, kIntMax},  // twice it no longer fits either
        {std::numeric_limits<int>::max(), kIntMax, kIntMax, kIntMax},
    };
    auto panel = std::make_shared<InvenSelectPanel>();
    frame.root->addChild(panel);
    MinMaxQtySelector& price = *panel->priceSelector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        panel->resetData(riceWorth(c.coin));
        EXPECT_EQ(panel->qtySelector()->qty(), 10);
        EXPECT_EQ(price.minQty(), 0);
        EXPECT_EQ(price.qty(), c.start);
        EXPECT_EQ(price.maxQty(), c.max);
        EXPECT_EQ(panel->cost()->qty(), c.total);

        // A finger on "+" until the top, and once more: the price stops there.
        price.resetQty(price.maxQty() - 1, 0, price.maxQty());
        tap(*price.plusBtn());
        tap(*price.plusBtn());
        EXPECT_EQ(price.qty(), c.max);
        EXPECT_GT(panel->cost()->qty(), 0);
    }
}

}  // namespace
}  // namespace orvo::test
