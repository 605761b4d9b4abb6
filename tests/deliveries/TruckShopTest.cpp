/*
 * Tests the shop in which a garage gets its truck: the cards, the refusal of a price the player
 * cannot pay, the purchase and the gauges borrowed from the HUD. A tap on a card's buy button
 * charges the card's costs, writes the truck's key into the garage's log and closes the shop,
 * while a refusal opens an alert and leaves the shop open. The truck a garage has is read from its
 * log, so a test changes the log before it opens the shop. Prices are met from 5000 coins and 20
 * diamonds.
 */
#include <memory>
#include <string>
#include <vector>

#include "DeliveryTest.h"
#include "data/DataQty.h"
#include "data/block/Truck.h"
#include "data/item/Param.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageTruckSymbol.h"
#include "ui/garage/TruckPurchase.h"

namespace orvo::test {
namespace {

class TruckShopTest : public DeliveryTest {
protected:
    // The base SetUp() runs first. The gauge then gets a parent and the position 30, 12, which the
    // last test expects back after the shop has closed.
    void SetUp() override {
        DeliveryTest::SetUp();
        hud.body->addChild(hud.gauge);
        hud.gauge->setPosition(30, 12);
    }

    std::shared_ptr<GarageCarWindow> openShop(const std::shared_ptr<GarageView>& view) {
        windows().openGarageCarWindow(view);
        settle(1);
        return topWindowAs<GarageCarWindow>();
    }

    // Cards stand in the order of the truck ids, so index 0 is 20_1. at() and the cast throw on a
    // wrong index or kind, which ends the test.
    static GarageTruckSymbol& card(const GarageCarWindow& window, std::size_t index) {
        return dynamic_cast<GarageTruckSymbol&>(*window.gridContainer()->symbols().at(index));
    }

    // Makes a new view at each call, but on the same log: a truck bought through one view is still
    // there when the shop opens on another.
    std::shared_ptr<GarageView> secondGarage() { return viewOf<GarageView>("14_2", garageLog("16_765")); }
};

TEST_F(TruckShopTest, EveryTruckIsListedByIdAndOnlyThePresentOneIsMarked) {
    struct Case {
        const char* name;
        bool firstGarage;
        std::vector<bool> selected;
    };
    const Case cases[] = {
        {"the small truck's garage", true, {true, false, false}},
        {"a garage without a truck", false, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = openShop(c.firstGarage ? garage : secondGarage());
        ASSERT_TRUE(window && window->gridContainer());
        ASSERT_EQ(window->gridContainer()->symbols().size(), 3u);
        // A card is either marked or for sale: the marked one has a null buy button and a null
        // price tag, the others have both.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& truckCard = card(*window, i);
            EXPECT_EQ(truckCard.truck()->key(), "20_" + std::to_string(i + 1));
            EXPECT_EQ(truckCard.selected(), c.selected[i]);
            EXPECT_EQ(truckCard.buyBtn() == nullptr, c.selected[i]) << "the present truck has no buy button";
            EXPECT_EQ(truckCard.priceTag() == nullptr, c.selected[i]) << "nor a price";
        }
        windows().removeAllWindows();
        settle();
    }
}

TEST_F(TruckShopTest, APriceThePlayerCannotPayIsRefusedAndNothingChanges) {
    const auto window = openShop(garage);
    ASSERT_TRUE(window);
    // Card 1 is 20_2, whose price is beyond what the fixture's player holds.
    tap(*card(*window, 1).buyBtn());
    settle();
    const auto alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), TruckPurchase::SHORT_TEXT);
    EXPECT_TRUE(isOpen(window));
    EXPECT_EQ(garage->garageLog()->truckKey(), "20_1");
    EXPECT_EQ(me.coin(), 5000);
}

TEST_F(TruckShopTest, ACheaperTruckReplacesTheOldOneWithoutRefundInOneJournalledStep) {
    // Set before the shop opens, so that the cards are built with 20_3 as the present truck.
    garage->garageLog()->setTruckKey("20_3");
    const auto window = openShop(garage);
    ASSERT_TRUE(window);
    ASSERT_TRUE(card(*window, 2).selected());
    tap(*card(*window, 0).buyBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(garage->garageLog()->truckKey(), "20_1");
    // 5000 - 1000 = 4000. The new key and the reduced coins must both be in the saved state as
    // well, so that a restart cannot bring one without the other.
    EXPECT_EQ(me.coin(), 4000) << "the small truck's 1000 coins, nothing back for the old one";
    EXPECT_EQ(me.dia(), 20);
    EXPECT_EQ(image()["garageLog"]["16_767"]["t"], "20_1");
    EXPECT_EQ(image()["itemLog"]["18_2"], 4000);
}

TEST_F(TruckShopTest, APriceSetByUpdateCostsIsWhatTheCardShowsAndCharges) {
    const auto window = openShop(secondGarage());
    ASSERT_TRUE(window);
    auto& big = card(*window, 1);
    // Replaces the price instead of adding to it, hence the single entry below. A price of 0 is a
    // real price: the purchase goes through and takes no coins.
    big.updateCosts({DataQty::make(Param::COIN_KEY, 0)});
    ASSERT_EQ(big.costs().size(), 1u);
    EXPECT_EQ(big.costs().front()->qty(), 0);
    tap(*big.buyBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(garageLog("16_765")->truckKey(), "20_2");
    EXPECT_EQ(me.coin(), 5000) << "bought for nothing";

    // The shop is opened again so that its cards know 20_2 as the present truck.
    const auto again = openShop(secondGarage());
    auto& present = card(*again, 1);
    // A copy, so a change made by updateCosts() would show in the comparison.
    const auto price = present.costs();
    present.updateCosts({DataQty::make(Param::COIN_KEY, 0)});
    EXPECT_EQ(present.costs(), price) << "the present truck's card keeps its price";
}

TEST_F(TruckShopTest, TheHudsCoinAndDiamondGaugesShowInTheShopAndGoBackAfterwards) {
    const auto window = openShop(garage);
    ASSERT_TRUE(window);
    // The gauge is moved, not copied: while the shop is open its parent is the window, and closing
    // has to restore both the parent and the position set in SetUp().
    EXPECT_EQ(hud.gauge->parent(), window.get());
    EXPECT_EQ(hud.gauge->x(), 240) << "one object for both: lent once, at the coin gauge's place";
    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(hud.gauge->parent(), hud.body.get());
    EXPECT_EQ(hud.gauge->x(), 30);
    EXPECT_EQ(hud.gauge->y(), 12);
}

}  // namespace
}  // namespace orvo::test
