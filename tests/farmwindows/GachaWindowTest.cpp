/*
 * Checks the gacha screens by tapping their own buttons and moving the test's clock, then reading
 * what the player holds. A test goes from the machine list through a card's start button to the
 * draw screen, which it receives while the draw still runs, so it can either skip the draw or wait
 * for the timer. Seeded draw numbers fix which doll comes out. The bonus wheel needs neither list
 * nor draw: it is built straight from a prize list, put on the frame's root and judged by where
 * its cells lie.
 */
#include <cmath>
#include <string>
#include <vector>

#include "FarmWindowTest.h"
#include "data/DataQty.h"
#include "data/meta/GachaMachine.h"
#include "data/meta/Gain.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gacha/BonusWheel.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/gacha/GachaWheelWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/symbol/DataNameSymbol.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo::test {
namespace {

// Machine "44_1" gives one of the dolls "42_1", "42_2", "42_3"; machine "44_2" has no prizes.
class GachaWindowTest : public FarmWindowTest {
protected:
    std::shared_ptr<GachaWindow> openMachines() {
        windows().openGachaWindow();
        settle();
        return topWindowAs<GachaWindow>();
    }

    // The draw screen of the list's card i, half a second after it opened: drawing.
    std::shared_ptr<GachaWheelWindow> startMachine(GachaWindow& list, std::size_t card) {
        // The index must name a listed card, as at() throws past the end.
        auto* symbol = dynamic_cast<GachaMachineSymbol*>(list.grid()->symbols().at(card).get());
        tap(*symbol->startBtn());
        auto wheel = topWindowAs<GachaWheelWindow>();
        // Only the first draw's delay passes here, so the caller finds the draw under way with its
        // prize still hidden and its reveal timer still to run.
        settle(GachaWheelWindow::FIRST_DRAW_DELAY);
        return wheel;
    }

    // The saved game holds four of "42_1" and none of the others, so {4, 0, 0} means nothing was
    // won and a prize adds one at its own place.
    std::vector<std::int64_t> dolls() const { return {me.findQty("42_1"), me.findQty("42_2"), me.findQty("42_3")}; }

    // The order is skip, stop, again, book. A running draw shows {1, 0, 0, 0}, a revealed prize
    // {0, 1, 1, 1}, and a draw that gave nothing {0, 1, 0, 0}.
    static std::vector<bool> shown(const GachaWheelWindow& wheel) {
        return {wheel.skipBtn()->visible(), wheel.stopBtn()->visible(), wheel.againBtn()->visible(),
                wheel.bookBtn()->visible()};
    }
};

TEST_F(GachaWindowTest, EveryMachineHasACardWithItsStartButtonAlsoWithoutItsArmature) {
    const auto list = openMachines();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->grid()->symbols().size(), 2u);
    for (const auto& cell : list->grid()->symbols()) {
        const auto* card = dynamic_cast<GachaMachineSymbol*>(cell.get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->armature(), nullptr) << "the test's art has no machines";
        ASSERT_TRUE(card->startBtn());
        EXPECT_TRUE(card->startBtn()->visible());
    }
    EXPECT_EQ(dynamic_cast<GachaMachineSymbol*>(list->grid()->symbols()[1].get())->gachaMachine()->key(), "44_2");

    tap(*list->closeBtn());
    settle();
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(GachaWindowTest, ASkipRevealsOnePrizeAndTheTimedRevealNeverFollows) {
    SeededDraws draws({0.5});  // the middle doll of three
    const auto list = openMachines();
    const auto wheel = startMachine(*list, 0);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(shown(*wheel), (std::vector<bool>{true, false, false, false})) << "drawing";
    EXPECT_FALSE(wheel->prizeSymbol());

    tap(*wheel->skipBtn());
    EXPECT_EQ(dolls(), (std::vector<std::int64_t>{4, 1, 0}));
    ASSERT_TRUE(wheel->prizeSymbol());
    EXPECT_EQ(wheel->prizeSymbol()->data()->key(), "42_2");
    EXPECT_EQ(shown(*wheel), (std::vector<bool>{false, true, true, true}));

    // Waits past the moment the timed reveal was due; a timer left running by the skip would
    // credit a second doll here.
    settle(GachaWheelWindow::REVEAL_DELAY + 1);
    EXPECT_EQ(dolls(), (std::vector<std::int64_t>{4, 1, 0})) << "one prize per draw";
}

// Each "한번 더" is a new free draw, revealed by its own timer; nothing is ever charged.
TEST_F(GachaWindowTest, RepeatedDrawsAreFreeAndEachCreditsItsOwnPrize) {
    // As shares of three prizes, 0.0 falls on the first doll, 0.99 on the last and 0.4 on the
    // middle one, so the starting {4, 0, 0} ends as {5, 1, 1}.
    SeededDraws draws({0.0, 0.99, 0.4});
    const auto list = openMachines();
    const auto wheel = startMachine(*list, 0);
    const auto coins = me.coin();
    const auto diamonds = me.dia();
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        settle(GachaWheelWindow::REVEAL_DELAY);
        ASSERT_TRUE(wheel->prizeSymbol());
        // The first draw began with the machine, so two taps make three draws. The last round
        // leaves its prize on show, which keeps the stop button in reach.
        if (draw < 2) tap(*wheel->againBtn());
    }
    EXPECT_EQ(dolls(), (std::vector<std::int64_t>{5, 1, 1}));
    EXPECT_EQ(me.coin(), coins);
    EXPECT_EQ(me.dia(), diamonds);

    tap(*wheel->stopBtn());
    settle();
    EXPECT_FALSE(isOpen(wheel));
    EXPECT_TRUE(isOpen(list)) << "back to the machines";
}

TEST_F(GachaWindowTest, AMachineWithoutPrizesRevealsNothingAndOffersAWayOut) {
    const auto list = openMachines();
    const auto wheel = startMachine(*list, 1);
    // With no prizes the skip still ends the draw, but only the stop button appears.
    tap(*wheel->skipBtn());
    EXPECT_FALSE(wheel->prizeSymbol());
    EXPECT_EQ(shown(*wheel), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(dolls(), (std::vector<std::int64_t>{4, 0, 0}));

    tap(*wheel->stopBtn());
    settle();
    EXPECT_FALSE(isOpen(wheel));
}

// A bonus wheel lays up to four prizes round its rim, clockwise from the left, 190 from its centre.
class BonusWheelTest : public FarmWindowTest {
protected:
    std::shared_ptr<BonusWheel> wheelOf(const DataQtyList& prizes) {
        auto wheel = std::make_shared<BonusWheel>(noBoard, prizes);
        frame.root->addChild(wheel);
        return wheel;
    }

    // Keys cycle through the three dolls from "42_2" on, and the quantity is the position: four
    // prizes are "42_2" x1, "42_3" x2, "42_1" x3 and "42_2" x4, so a key may come twice.
    static DataQtyList dolls(int count) {
        DataQtyList prizes;
        for (int i = 1; i <= count; ++i) prizes.push_back(DataQty::make("42_" + std::to_string(i % 3 + 1), i));
        return prizes;
    }

    struct Spot {
        double x, y;
    };
    static std::vector<Spot> spots(const BonusWheel& wheel) {
        std::vector<Spot> found;
        // Rounding absorbs the small floating-point error of a computed position, which lets the
        // test compare with whole numbers exactly.
        for (const auto& cell : wheel.symbolHolder()->children())
            found.push_back({std::round(cell->x()), std::round(cell->y())});
        return found;
    }

    TextureAssetHelper noBoard;
};

TEST_F(BonusWheelTest, PrizesSitEvenlyRoundTheRimAndAtMostFourShow) {
    // The y axis points down, so (0, -190) is the top and the order left, top, right, bottom runs
    // clockwise. Two prizes are half a turn apart, four a quarter; with five the rim looks as it
    // does with four, the fifth being left out.
    const struct {
        int prizes;
        std::vector<std::pair<double, double>> spots;
    } cases[] = {
        {4, {{-190, 0}, {0, -190}, {190, 0}, {0, 190}}},
        {5, {{-190, 0}, {0, -190}, {190, 0}, {0, 190}}},
        {2, {{-190, 0}, {190, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizes);
        const auto wheel = wheelOf(dolls(c.prizes));
        const auto found = spots(*wheel);
        // The sizes must match before the loop, which indexes both lists by the cells found.
        ASSERT_EQ(found.size(), c.spots.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].x, c.spots[i].first) << i;
            EXPECT_EQ(found[i].y, c.spots[i].second) << i;
        }
    }
}

TEST_F(BonusWheelTest, APrizeGivenAsARelationRowShowsUnderItsItemsKey) {
    auto row = Gain::create({{"id", "900"}, {"ocID", "8"}, {"omID", "1"}, {"cID", "42"}, {"mID", "3"}, {"qty", "2"}});
    // The row's own key differs on purpose from the item it grants: cID "42" and mID "3" make
    // "42_3", and that is the key the cell must carry, with the quantity 2 read from text.
    row->setKey("25_900");
    const auto wheel = wheelOf({row});
    const auto* cell = dynamic_cast<const DataQtySymbol*>(wheel->symbolHolder()->getChildAt(0).get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->dataQty()->key(), "42_3");
    EXPECT_EQ(cell->dataQty()->qty(), 2);
}

}  // namespace
}  // namespace orvo::test
