// The shop-guest line: due guests lined up when a farm is shown, guests walking in and out, the
// others moving up, the bubbles' sides, and the leave announced before any walk ends.
#include "WalkerTest.h"
#include "data/DataQty.h"
#include "log/object/ShopGuestLog.h"
#include "map/blockView/Commander.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "ui/panel/ShopGuestOrderPanel.h"

namespace orvo::test {
namespace {

// Drives the line of shop guests through the map's guest manager: records go into the player's
// logger, and their views are looked up again from those records. Guests already in the logger are
// lined up by map->show; later ones are walked in with enterShopGuest, and their walks move on as
// a test runs seconds or frames. Whether a guest has entered is kept on its record, while its
// cell, its side and its standing in line are kept on its view, so the tests read both. The order
// of the records matters throughout, since a guest's index in the line gives both its place and
// its bubble's side.
class ShopGuestLine : public WalkerTest {
protected:
    // A guest of the content's definition 34_<id> who may come from start on and asks for the item.
    std::shared_ptr<ShopGuestLog> guest(int id, std::int64_t start, const std::string& itemKey = "19_2") {
        auto record = std::make_shared<ShopGuestLog>("34_" + std::to_string(id), start, 300);
        // A cost is a negative quantity, so -1 asks for one piece of the item.
        record->costs().push_back(DataQty::make(itemKey, -1));
        me.shopGuestLogger().add(record);
        return record;
    }

    ShopGuestManager& line() { return map->shopGuestManager(); }

    // Looks the view up by the record's address and gives null for a guest that is not on the map,
    // so a test asserts the view before using it where it may be missing.
    std::shared_ptr<ShopGuestView> viewOf(const std::shared_ptr<ShopGuestLog>& record) {
        return line().findShopGuestViewByLog(record.get());
    }

    static GridPoint cellOf(const ShopGuestView& view) { return {view.gridX(), view.gridY()}; }

    // The side the bubble shows: its balloon mirrored on side -1.
    static int shownSide(const ShopGuestView& view) {
        // Zero stands for no bubble at all, which keeps a hidden bubble apart from both sides.
        if (!view.orderPanel() || !view.orderPanel()->visible()) return 0;
        return view.orderPanel()->back()->scaleX() < 0 ? -1 : 1;
    }

    // Three guests due in this order, shown in line.
    std::vector<std::shared_ptr<ShopGuestLog>> threeInLine() {
        // Added in the order 3, 1, 2, so a line built in the order of adding would fail the tests.
        std::vector<std::shared_ptr<ShopGuestLog>> records{guest(3, now() - 10), guest(1, now() - 30), guest(2, now() - 20)};
        // Sorted to the earliest first: guest 1 at -30 s, guest 2 at -20 s, guest 3 at -10 s, so
        // records[i] belongs to place i.
        std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->startTime() < b->startTime(); });
        map->show(&me);
        return records;
    }
};

TEST_F(ShopGuestLine, DueGuestsStandInLineByTheirTimeWithTheirBubblesOnAlternatingSides) {
    // Added before the farm is shown, so the showing itself has to pass over it.
    const auto later = guest(4, now() + 100);
    const auto records = threeInLine();
    ASSERT_EQ(line().guestViews().size(), 3u);
    // The front is (-5, 8) and the line grows by one in y: index 2 stands at y = 8 + 2 = 10.
    const GridPoint places[] = {{-5, 8}, {-5, 9}, {-5, 10}};
    const int sides[] = {-1, 1, -1};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const auto view = viewOf(records[i]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(cellOf(*view), places[i]);
        EXPECT_EQ(view->pos(), sides[i]);
        EXPECT_EQ(shownSide(*view), sides[i]);
        EXPECT_TRUE(view->inLine());
        EXPECT_TRUE(view->touchable());
        EXPECT_EQ(view->movementID(), ShopGuestView::STAND);
        EXPECT_TRUE(records[i]->entered());
        EXPECT_EQ(view->orderPanel()->iconCount(), 1);
    }
    EXPECT_FALSE(later->entered());
    EXPECT_EQ(viewOf(later), nullptr) << "a guest whose time has not come stays away";

    // Showing the orders again must not turn the bubbles, because the side comes from the place in
    // line and not from the number of calls.
    line().showOrders();
    line().showOrders();
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(shownSide(*viewOf(records[i])), sides[i]);
}

TEST_F(ShopGuestLine, TheBubbleChecksWhenThePlayerHoldsTheWholeOrder) {
    // One piece is exactly what the order asks for, so the check has to appear at equality.
    me.gainItem("19_1", 1, false);
    const auto heldOrder = guest(1, now() - 20, "19_1");
    const auto missingOrder = guest(2, now() - 10, "19_2");
    map->show(&me);
    EXPECT_TRUE(viewOf(heldOrder)->orderPanel()->showsCheck());
    EXPECT_FALSE(viewOf(missingOrder)->orderPanel()->showsCheck());
}

TEST_F(ShopGuestLine, AGuestEnteringAnEmptyLineWalksFromTheInPointToTheFrontAndStays) {
    map->show(&me);
    const auto record = guest(1, now());
    int arrived = 0;
    // Without a start cell the guest begins at the in-point. The callback counts arrivals, so a
    // second call for the same walk would show.
    line().enterShopGuest(record, std::nullopt, [&] { ++arrived; });
    const auto view = viewOf(record);
    ASSERT_NE(view, nullptr);
    // Entered is set when the walk begins, not when the guest arrives.
    EXPECT_TRUE(record->entered());
    EXPECT_FALSE(view->touchable()) << "untouchable while it walks in";
    EXPECT_FALSE(view->inLine());
    EXPECT_TRUE(view->commander()->isWalking());
    runSeconds(5);
    EXPECT_EQ(shownSide(*view), 0) << "no bubble on its way";
    runSeconds(10);
    EXPECT_EQ(cellOf(*view), (GridPoint{-5, 8}));
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(view->inLine());
    EXPECT_TRUE(view->touchable());
    EXPECT_EQ(shownSide(*view), -1);
    EXPECT_EQ(view->movementID(), ShopGuestView::STAND);
    // The grid position follows the walk but the occupied cells do not, so the two must not be
    // taken for each other after a walk.
    EXPECT_EQ(cellsOf(view.get()), (std::vector<GridPoint>{ShopGuestManager::IN_POINT}))
        << "it occupies the cell it was placed on";
}

TEST_F(ShopGuestLine, AGuestEnteringBehindTwoEndsThirdOnSideMinusOne) {
    guest(1, now() - 20);
    guest(2, now() - 10);
    map->show(&me);
    // Two guests are already held, so this one gets index 2: side -1 and the cell (-5, 8 + 2).
    const auto third = guest(3, now());
    line().enterShopGuest(third, GridPoint{-4, 22});
    runSeconds(10);
    const auto view = viewOf(third);
    EXPECT_EQ(cellOf(*view), (GridPoint{-5, 10}));
    EXPECT_EQ(view->pos(), -1);
    EXPECT_EQ(shownSide(*view), -1);
}

TEST_F(ShopGuestLine, WhenTheFirstOfThreeLeavesTheOthersMoveUpAndItWalksOutAnnouncedBeforeAnyWalkEnds) {
    const auto records = threeInLine();
    const auto leaver = viewOf(records[0]);
    const auto second = viewOf(records[1]);
    const auto third = viewOf(records[2]);
    // The step logs are attached before the leave, so no step caused by it can be missed.
    std::vector<std::shared_ptr<StepLog>> steps{recordSteps(*leaver), recordSteps(*second), recordSteps(*third)};
    int announced = 0;
    // Starts true, so the expectation below fails as well when the announcement never comes.
    bool anyStepBefore = true;
    map->addEventListener(MapViewEventType::GUEST_LEFT, [&](platform::Event&) {
        ++announced;
        // Looks at the steps from within the listener, which pins down the moment of the
        // announcement and not just the result.
        anyStepBefore = std::any_of(steps.begin(), steps.end(), [](const auto& log) { return !log->cells.empty(); });
    });

    line().leaveShopGuest(records[0]);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(anyStepBefore) << "the leave is announced at once";
    EXPECT_FALSE(records[0]->entered());
    EXPECT_FALSE(leaver->inLine());
    EXPECT_FALSE(leaver->touchable());
    // Index 1 becomes 0 and takes side -1, index 2 becomes 1 and takes side 1, before either guest
    // has moved.
    EXPECT_EQ(second->pos(), -1) << "the sides are given again at once";
    EXPECT_EQ(third->pos(), 1);
    runFrames(8);
    EXPECT_EQ(shownSide(*second), 0) << "its bubble hides while it moves up";

    runSeconds(2);
    EXPECT_EQ(cellOf(*second), (GridPoint{-5, 8}));
    EXPECT_EQ(cellOf(*third), (GridPoint{-5, 9}));
    EXPECT_EQ(shownSide(*second), -1);
    EXPECT_EQ(shownSide(*third), 1);

    runSeconds(12);
    EXPECT_EQ(steps[0]->cells.front(), ShopGuestManager::LINE_FRONT) << "first straight to the front";
    EXPECT_EQ(steps[0]->cells.back(), ShopGuestManager::IN_POINT);
    EXPECT_TRUE(leaver->isDisposed()) << "off the map at the in-point";
    // The manager's list and the map's children are checked apart, since a view dropped from one
    // could still be in the other.
    EXPECT_EQ(line().guestViews().size(), 2u);
    EXPECT_EQ(map->finder().getChildrenByClass<ShopGuestView>().size(), 2u);
}

TEST_F(ShopGuestLine, AGuestStillWalkingInWhenAnotherLeavesKeepsItsSideAndTakesTheLastPlace) {
    const auto first = guest(1, now() - 20);
    const auto second = guest(2, now() - 10);
    map->show(&me);
    const auto walking = guest(3, now());
    line().enterShopGuest(walking);
    const auto view = viewOf(walking);
    ASSERT_EQ(view->pos(), -1) << "two guests were held when it came";
    runSeconds(2);
    line().leaveShopGuest(first);
    // Its new index would be 1 and so side 1, but a guest not yet in line keeps the side it was
    // given on entering.
    EXPECT_EQ(view->pos(), -1) << "not re-sided";
    EXPECT_FALSE(view->inLine());
    runSeconds(15);
    EXPECT_EQ(cellOf(*viewOf(second)), (GridPoint{-5, 8}));
    EXPECT_EQ(cellOf(*view), (GridPoint{-5, 9})) << "the last place of the shortened line";
    EXPECT_EQ(shownSide(*view), -1);
    EXPECT_TRUE(view->inLine());
}

TEST_F(ShopGuestLine, LeavingWithoutAViewOnlyMarksTheRecordAndAFarmShownAgainStartsAfresh) {
    const auto away = guest(1, now() + 100);
    // Set by hand, because a guest who is not due gets no view and is not marked by the showing.
    away->setEntered(true);
    map->show(&me);
    line().leaveShopGuest(away);
    EXPECT_FALSE(away->entered());

    const auto walking = guest(2, now());
    line().enterShopGuest(walking);
    runSeconds(1);
    // The farm is cleared one second into the walk, so a walk or view that survived the clearing
    // would show up as a second guest.
    map->clear();
    map->show(&me);
    runSeconds(15);
    EXPECT_EQ(line().guestViews().size(), 1u) << "the record due now, lined up once";
    EXPECT_EQ(cellOf(*viewOf(walking)), (GridPoint{-5, 8}));
}

}  // namespace
}  // namespace orvo::test
