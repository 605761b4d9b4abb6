/*
 * Exercises the grid, which places cells in slots and hides those out of view, and the scroller,
 * which turns touches on it into taps and drags. A touch that stays under the distance threshold
 * ends as a tap; one that passes it drags the content, and the lift starts a tween that settles it
 * on a rest position. While that tween runs the content takes no touches. The fixture injects
 * touches into a stage, logs the events in order and advances the scheduler by hand, so nothing
 * settles until a test moves time on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "eventType/ContainerEventType.h"
#include "eventType/TouchEventType.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "toolkit/ui/ScrollerEventType.h"

namespace orvo {
namespace {

using kq_display_internal::ContainerEventType;
using platform::Point;
using platform::TouchPhase;

// A cell drawn as a quad of its design size, so that touches find it.
std::shared_ptr<GridSymbol> makeCell(int w, int h) {
    auto cell = std::make_shared<GridSymbol>(w, h);
    cell->addChild(std::make_shared<platform::Quad>(w, h));
    return cell;
}

std::shared_ptr<GridContainer> makeGrid(int cols, int rows, int count, int w = 100, int h = 100) {
    auto grid = std::make_shared<GridContainer>(w, h, cols, rows);
    for (int i = 0; i < count; ++i) grid->add(makeCell(w, h));
    return grid;
}

// Cells fill a row and wrap at the column count: with 3 columns, index 3 opens the second row. One
// row of 20 does not wrap, so index 24 sits in column 24. Bounds cover the occupied slots only: 2
// cells in a 4 x 2 grid measure 2 x 1.
TEST(GridContainerTest, SlotsAndLayoutBoundsFollowTheShape) {
    struct Slot {
        std::size_t index;
        Point cell;  // (column, row)
    };
    struct Case {
        int cols, rows, count;
        std::vector<Slot> slots;
        Point size;  // in cells
    } cases[] = {
        {3, 100, 7, {{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {3, {0, 1}}, {4, {1, 1}}, {5, {2, 1}}, {6, {0, 2}}}, {3, 3}},
        {20, 1, 25, {{0, {0, 0}}, {1, {1, 0}}, {24, {24, 0}}}, {25, 1}},
        {1, 3, 5, {{0, {0, 0}}, {1, {0, 1}}, {4, {0, 4}}}, {1, 5}},
        {4, 2, 2, {{0, {0, 0}}, {1, {1, 0}}}, {2, 1}},
    };
    for (const Case& c : cases) {
        auto grid = makeGrid(c.cols, c.rows, c.count);
        for (const Slot& slot : c.slots) {
            const auto& cell = grid->symbols()[slot.index];
            EXPECT_EQ(Point(cell->x(), cell->y()), slot.cell * 100) << c.cols << "x" << c.rows << " #" << slot.index;
        }
        EXPECT_EQ(Point(grid->bounds().width, grid->bounds().height), c.size * 100) << c.cols << "x" << c.rows;
    }
}

// The slot step is cell plus gap, 50 + 5 = 55 across and 40 + 7 = 47 down. With two columns the
// third cell opens the second row, at left inset 4 and top inset 1 plus 47.
TEST(GridContainerTest, GapsAndPaddingShapeSlotsAndBounds) {
    GridContainer grid(50, 40, 2, 10, 5, 7, Padding(1, 2, 3, 4));
    int resizes = 0;
    grid.addEventListener(ContainerEventType::RESIZE, [&](platform::Event& e) { resizes += e.bubbles() ? 1 : 0; });
    for (int i = 0; i < 3; ++i) grid.add(std::make_shared<GridSymbol>(50, 40));
    const auto& third = grid.symbols()[2];
    EXPECT_EQ(Point(third->x(), third->y()), Point(4, 1 + 47));
    EXPECT_EQ(grid.bounds().width, 55 + 50 + 4 + 2);
    EXPECT_EQ(grid.bounds().height, 47 + 40 + 1 + 3);
    EXPECT_EQ(resizes, 3);
}

TEST(GridContainerTest, KeysArrangeAndClear) {
    auto grid = makeGrid(2, 5, 3);
    // Two cells share this key: the lookup returns the one with the lower index, and an unknown
    // key gives null.
    grid->symbols()[1]->setKey("fox");
    grid->symbols()[2]->setKey("fox");
    EXPECT_EQ(grid->getSymbolByKey("fox"), grid->symbols()[1].get());
    EXPECT_EQ(grid->getSymbolByKey("owl"), nullptr);
    grid->symbols()[1]->setPosition(-7, 3);
    grid->arrange(*grid->symbols()[1]);
    EXPECT_EQ(Point(grid->symbols()[1]->x(), grid->symbols()[1]->y()), Point(100, 0));
    grid->clear();
    EXPECT_EQ(grid->numChildren(), 0);
    EXPECT_TRUE(grid->symbols().empty());
}

// A cell that counts its stage hooks, as a screen's cell builds and releases its content there.
class HookedCell : public GridSymbol {
public:
    HookedCell() : GridSymbol(100, 100) {}
    int arrivals = 0, departures = 0;

protected:
    void addedToStage() override { ++arrivals; }
    void removedFromStage() override { ++departures; }
};

TEST(GridContainerTest, LeavingTheStageDisposesEveryCellAfterItsOwnDeparture) {
    auto stage = std::make_shared<platform::Stage>(1280, 720);
    auto holder = std::make_shared<platform::Sprite>();
    stage->addChild(holder);
    auto grid = makeGrid(2, 5, 2);
    // The test's own pointer keeps the cell alive, so its counters and disposed state can be read
    // after the grid lets go of it.
    auto cell = std::make_shared<HookedCell>();
    grid->add(cell);
    holder->addChild(grid);
    EXPECT_EQ(cell->arrivals, 1);

    stage->removeChild(holder.get());
    EXPECT_EQ(cell->departures, 1);
    EXPECT_TRUE(cell->isDisposed());
    EXPECT_EQ(cell->parent(), nullptr);
    EXPECT_TRUE(grid->symbols().empty());

    stage->addChild(holder);
    EXPECT_EQ(grid->numChildren(), 0);
    grid->add(makeCell(100, 100));
    EXPECT_EQ(grid->symbols().size(), 1u);
}

TEST(GridContainerTest, CullingKeepsCellsTouchingTheViewEdges) {
    auto grid = makeGrid(20, 1, 8);  // cells at x = 0, 100, ..., 700
    struct Case {
        double gridX;
        int cell;
        bool visible;
    } cases[] = {
        {0, 6, true},      // x0 = 600 = pw: on the right edge
        {1, 6, false},     // one pixel further
        {-100, 0, true},   // x1 = 0: on the left edge
        {-101, 0, false},
        {-650, 7, true},
    };
    for (const Case& c : cases) {
        grid->setX(c.gridX);
        // If the scale counted, cell 6 would start at 1800 instead of 600 and the first case would
        // fail.
        grid->setScale(3);  // the grid's scale does not count
        grid->hideOutsideSymbols(600, 100);
        EXPECT_EQ(grid->symbols()[std::size_t(c.cell)]->visible(), c.visible) << c.gridX << " #" << c.cell;
    }
}

// A 600 x 360 grid scroller on a 1280 x 720 stage; the drag threshold is 12 pixels.
class ScrollerTest : public ::testing::Test {
protected:
    // Tests may call this repeatedly: stage, touch processor, scroller and grid are replaced,
    // while events, tapped and touchesAboveList carry over, as does the scheduler.
    void make(const std::string& direction, std::shared_ptr<GridContainer> content) {
        stage = std::make_shared<platform::Stage>(1280, 720);
        touches = std::make_unique<platform::TouchProcessor>(stage);
        scroller = std::make_shared<GridScroller>(juggler, 600, 360, direction);
        stage->addChild(scroller);
        grid = std::move(content);
        scroller->add(grid);
        for (const char* type : {TouchEventType::TOUCH_BEGAN, TouchEventType::TOUCH_MOVED_START, TouchEventType::TOUCH_MOVED,
                                 TouchEventType::TOUCH_ENDED, ScrollerEventType::SCROLL_BEGAN}) {
            scroller->addEventListener(type, [this, type](platform::Event&) { events.push_back(type); });
        }
        // TAP and SCROLL_ENDED are logged at the stage, so a logged one has also bubbled out of
        // the scroller.
        stage->addEventListener(TouchEventType::TAP, [this](platform::Event& e) {
            events.push_back(TouchEventType::TAP);
            if (auto* t = e.dataAs<std::shared_ptr<platform::DisplayObject>>()) tapped = *t;
        });
        stage->addEventListener(ScrollerEventType::SCROLL_ENDED,
                                [this](platform::Event&) { events.push_back(ScrollerEventType::SCROLL_ENDED); });
        // Counts raw touch events that get past the scroller; a list that handles its touches
        // leaves this at 0.
        stage->addEventListener(platform::TouchEvent::kType, [this](platform::Event&) { ++touchesAboveList; });
    }
    void press(Point at) { touches->injectTouch(0, TouchPhase::Began, at.x, at.y); }
    void moveTo(Point at) { touches->injectTouch(0, TouchPhase::Moved, at.x, at.y); }
    void lift(Point at) { touches->injectTouch(0, TouchPhase::Ended, at.x, at.y); }
    // Presses at `from`, passes the threshold by 20 along the drag, then drags `by` from there.
    void dragBy(Point from, Point by) {
        press(from);
        const double len = by.length();
        // Dragging (500, 50) by (-100, 0) moves to (480, 50) and then (380, 50). The content
        // follows from the anchor, so inside its range it travels the full 100. The drag must not
        // have zero length, which is the divisor here, and the finger is left down for the caller
        // to lift.
        const Point anchor = from + by * (20 / len);
        moveTo(anchor);
        moveTo(anchor + by);
    }

    // Declared first and so destroyed last, after the scroller and grid whose tweens it runs.
    platform::Scheduler juggler;
    std::shared_ptr<platform::Stage> stage;
    std::unique_ptr<platform::TouchProcessor> touches;
    std::shared_ptr<GridScroller> scroller;
    std::shared_ptr<GridContainer> grid;
    std::vector<std::string> events;
    std::shared_ptr<platform::DisplayObject> tapped;
    int touchesAboveList = 0;
};

TEST_F(ScrollerTest, TapReportsTheBeganTargetAndStopsTheTouches) {
    make(ScrollDirection::HORIZONTAL, makeGrid(20, 1, 30));
    press({250, 50});
    // A move of 5 by 2 pixels stays under the threshold of 12, so no move event is logged and the
    // grid stays at 0.
    moveTo({255, 52});
    lift({255, 52});
    EXPECT_EQ(events, (std::vector<std::string>{TouchEventType::TOUCH_BEGAN, TouchEventType::TOUCH_ENDED, TouchEventType::TAP}));
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->parent(), grid->symbols()[2].get()) << "the quad of the third cell";
    EXPECT_EQ(scroller->getAncesstorOfTouchTargetByClass<GridSymbol>(), grid->symbols()[2].get());
    EXPECT_EQ(touchesAboveList, 0);
    EXPECT_EQ(grid->x(), 0);
}

TEST_F(ScrollerTest, DragReportsItsStepsAndEndsAfterTheSettle) {
    make(ScrollDirection::HORIZONTAL, makeGrid(20, 1, 30));
    dragBy({500, 50}, {-100, 0});
    moveTo({370, 50});
    lift({370, 50});
    // The step that passes the threshold starts the drag; the two after it are drag steps.
    const std::vector<std::string> during{TouchEventType::TOUCH_BEGAN, TouchEventType::TOUCH_MOVED_START,
                                          ScrollerEventType::SCROLL_BEGAN, TouchEventType::TOUCH_MOVED,
                                          TouchEventType::TOUCH_MOVED, TouchEventType::TOUCH_ENDED};
    EXPECT_EQ(events, during);
    EXPECT_FALSE(grid->touchable()) << "taps during the settle find no cell";
    juggler.advanceTime(0.1);
    auto after = during;
    after.push_back(ScrollerEventType::SCROLL_ENDED);
    EXPECT_EQ(events, after);
    EXPECT_TRUE(grid->touchable());
}

// Past the range the content moves a quarter of the drag: 400 gives 100. 2000 would give 500, but
// half the 600-wide view caps it at 300, and half of 360 caps the vertical case at 180. At the far
// end the 400 past -2400 add 100, giving -2500.
TEST_F(ScrollerTest, RubberBandStretchesAQuarterUpToHalfTheView) {
    struct Case {
        const char* direction;
        Point by;
        Point expected;
    } cases[] = {
        {ScrollDirection::HORIZONTAL, {400, 0}, {100, 0}},
        {ScrollDirection::HORIZONTAL, {2000, 0}, {300, 0}},
        {ScrollDirection::VERTICAL, {0, 2000}, {0, 180}},
        {ScrollDirection::HORIZONTAL, {-200, 0}, {-200, 0}},   // inside the range: follows the finger
        {ScrollDirection::HORIZONTAL, {-2800, 0}, {-2500, 0}},  // 400 past the minimum of -2400
        {ScrollDirection::BOTH, {100, 100}, {25, 25}},
    };
    for (const Case& c : cases) {
        events.clear();
        make(c.direction, makeGrid(30, 1, 30));  // 3000 wide: minimum x -2400
        dragBy({300, 200}, c.by);
        EXPECT_EQ(Point(grid->x(), grid->y()), c.expected) << c.direction << " " << c.by.x << "," << c.by.y;
    }
}

TEST_F(ScrollerTest, RestPositionSnapsToTheGridGapWithinTheRange) {
    make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
    struct Case {
        double p, d, expected;
    } cases[] = {
        {-55, 0, -40}, {-60, 0, -40}, {-100, 0, -80}, {-61, 0, -80}, {30, 0, 0}, {-2390, -100, -2400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scroller->calcScrollStopPosition(c.p, c.d, scroller->contentMinX(), true), c.expected) << c.p;
}

// The drag leaves the grid at -200 and the last step adds to that. Each speed unit carries it a
// tenth of the view, 60 pixels: speed 3 gives -237 - 180 = -417, which rests at -400. At speed 10
// the carry is 600, so -500 becomes -1100, an exact half that goes to -1080.
TEST_F(ScrollerTest, FlickCarriesTheContentByTheLastStep) {
    struct Case {
        double lastStep;
        double settled;
    } cases[] = {
        {-37, -400},  // speed 3: (-237 - 180) rests at -400
        {-8, -200},    // speed 0: -208 rests on the nearest gap
        {-300, -1080}, // speed capped at 10: one whole view further, -1100 rests at -1080
    };
    for (const Case& c : cases) {
        make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
        dragBy({1000, 50}, {-200, 0});
        moveTo({780 + c.lastStep, 50});
        lift({780 + c.lastStep, 50});
        const double released = grid->x();
        juggler.advanceTime(0.05);
        juggler.advanceTime(0.05);
        EXPECT_EQ(grid->x(), c.settled) << "released at " << released;
    }
}

// Content narrower than the view has no range, so its minimum is 0 and a drag either way is all
// stretch: 120 moves it 30, -120 moves it -30.
TEST_F(ScrollerTest, ShortListSpringsBackToItsStart) {
    for (double by : {120.0, -120.0}) {
        make(ScrollDirection::HORIZONTAL, makeGrid(20, 1, 3));  // 300 wide in a 600 view
        EXPECT_EQ(scroller->contentMinX(), 0);
        dragBy({300, 50}, {by, 0});
        EXPECT_EQ(grid->x(), by * 0.25);
        lift({300, 50});
        juggler.advanceTime(0.1);
        EXPECT_EQ(grid->x(), 0);
    }
}

TEST_F(ScrollerTest, NewDragStopsTheSettleAndItsEnd) {
    make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
    dragBy({1000, 50}, {-200, 0});
    lift({780, 50});
    juggler.advanceTime(0.05);
    dragBy({300, 50}, {-50, 0});  // on the back: the content is untouchable while it settles
    // This brings the time since the first lift to 0.15, past the end of the first settle; no end
    // is logged because the new drag cancelled it.
    juggler.advanceTime(0.1);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(ScrollerEventType::SCROLL_ENDED)), 0);
    lift({230, 50});
    juggler.advanceTime(0.1);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(ScrollerEventType::SCROLL_ENDED)), 1);
    EXPECT_TRUE(grid->touchable());
}

// Centring puts a 100-wide cell 250 from the left of the 600 view. Cell 29 would need -2900 + 250
// = -2650, beyond the minimum of -2400, and cell 0 would need 250, beyond 0, so both stop at the
// ends.
TEST_F(ScrollerTest, GoToCentresACellWithinTheRange) {
    struct Case {
        int cell;
        bool tween;
        double expected;
    } cases[] = {
        {10, false, -760},  // -1000 + 250 = -750, rests on the gap at -760
        {29, false, -2400}, // near the end: the minimum, not the centre
        {0, true, 0},
        {10, true, -760},
    };
    for (const Case& c : cases) {
        make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
        scroller->goTo(*grid->symbols()[std::size_t(c.cell)], c.tween);
        if (c.tween) {
            EXPECT_FALSE(scroller->touchable());
            juggler.advanceTime(0.5);
        }
        EXPECT_EQ(grid->x(), c.expected) << c.cell;
        EXPECT_TRUE(scroller->touchable());
        EXPECT_TRUE(grid->symbols()[std::size_t(c.cell)]->visible());
        // Looks at an end cell far from the target: at -760 the view shows x 760 to 1360, so cell
        // 29 at 2900 is hidden.
        EXPECT_FALSE(grid->symbols()[c.cell < 15 ? 29 : 0]->visible()) << "cells far off the view are culled";
    }
}

// goTo while a flick is still settling: the settle must neither carry the content past the cell nor
// leave the cells untouchable.
TEST_F(ScrollerTest, GoToDuringASettleEndsTheSettle) {
    for (bool tween : {false, true}) {
        make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
        dragBy({1000, 50}, {-200, 0});
        // This step of 300 takes the grid to -500 at top speed, so left alone the settle would
        // rest at -1080, well past -760.
        moveTo({480, 50});  // a fast last step: the settle heads far beyond cell 10
        lift({480, 50});
        scroller->goTo(*grid->symbols()[10], tween);
        juggler.advanceTime(0.5);
        juggler.advanceTime(0.5);
        EXPECT_EQ(grid->x(), -760) << (tween ? "tween" : "at once");
        EXPECT_TRUE(grid->touchable());
        EXPECT_TRUE(scroller->touchable());
    }
}

TEST_F(ScrollerTest, ScrollerWithoutDirectionStillTaps) {
    make(ScrollDirection::NONE, makeGrid(20, 1, 30));
    dragBy({300, 50}, {-200, 0});
    lift({80, 50});
    juggler.advanceTime(0.1);
    EXPECT_EQ(grid->x(), 0);
    events.clear();
    press({150, 50});
    lift({150, 50});
    EXPECT_EQ(events.back(), TouchEventType::TAP);
}

// Three cells are 300 wide in a 600 view, so resize narrows the scroller and its back to 300.
// clear then empties the grid but keeps it, with its position at 0.
TEST_F(ScrollerTest, ResizeShrinksTheViewToAShortContent) {
    make(ScrollDirection::HORIZONTAL, makeGrid(20, 1, 3));
    scroller->resize();
    EXPECT_EQ(scroller->pw(), 300);
    EXPECT_EQ(scroller->ph(), 360) << "the axis that does not scroll keeps its size";
    ASSERT_TRUE(scroller->back());
    EXPECT_EQ(scroller->back()->quadWidth(), 300);
    scroller->clear();
    EXPECT_TRUE(grid->symbols().empty());
    EXPECT_EQ(grid->x(), 0);
}

// A list refilled while a finger is down never hears that finger lift (its cell is gone); the next
// touch, with a new finger id, must still work.
TEST_F(ScrollerTest, ListRefilledUnderAFingerStillHearsTheNextTouch) {
    make(ScrollDirection::HORIZONTAL, makeGrid(20, 1, 5));
    touches->injectTouch(7, TouchPhase::Began, 150, 50);
    scroller->clear();
    // The new cells take the old slots, but finger 7 began on a cell that is no longer in the
    // grid.
    for (int i = 0; i < 5; ++i) grid->add(makeCell(100, 100));
    touches->injectTouch(7, TouchPhase::Ended, 150, 50);
    events.clear();
    tapped = nullptr;
    touches->injectTouch(8, TouchPhase::Began, 250, 50);
    touches->injectTouch(8, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(events, (std::vector<std::string>{TouchEventType::TOUCH_BEGAN, TouchEventType::TOUCH_ENDED, TouchEventType::TAP}));
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->parent(), grid->symbols()[2].get());
}

// A window may drop its list while the list's content lives on elsewhere; the settle and goTo
// tweens, which run on the content, then finish without reaching the dropped scroller.
TEST_F(ScrollerTest, TweensOutlivingTheScrollerLeaveItAlone) {
    for (bool settle : {true, false}) {
        make(ScrollDirection::HORIZONTAL, makeGrid(30, 1, 30));
        if (settle) {
            dragBy({1000, 50}, {-200, 0});
            lift({780, 50});
        } else {
            scroller->goTo(*grid->symbols()[10], true);
        }
        // The stage and the fixture both give up the scroller, while the fixture's grid pointer
        // keeps the content alive for its tween.
        stage->removeChild(scroller);
        scroller.reset();
        // The first step lands inside the tween and the second runs it to its end, where the
        // content has to be touchable again.
        juggler.advanceTime(0.05);
        juggler.advanceTime(0.5);
        EXPECT_TRUE(grid->touchable()) << (settle ? "settle" : "goTo");
    }
}

// The drag threshold is 1 % of the screen's width: 19 pixels on a 1920-pixel-wide phone.
TEST(ScrollerThresholdTest, FollowsTheScreenWidth) {
    platform::Scheduler juggler;
    auto stage = std::make_shared<platform::Stage>(1920, 1080);
    platform::TouchProcessor touches(stage);
    auto scroller = std::make_shared<GridScroller>(juggler, 600, 360, ScrollDirection::HORIZONTAL);
    stage->addChild(scroller);
    scroller->add(makeGrid(20, 1, 30));
    int dragStarts = 0;
    scroller->addEventListener(TouchEventType::TOUCH_MOVED_START, [&](platform::Event&) { ++dragStarts; });
    touches.injectTouch(0, TouchPhase::Began, 500, 50);
    touches.injectTouch(0, TouchPhase::Moved, 482, 50);
    EXPECT_EQ(dragStarts, 0) << "18 pixels is still a tap";
    // 1920 / 100 is cut to 19. This move is 2 pixels from the one before but 20 from the press at
    // 500, and the distance from the press is what counts.
    touches.injectTouch(0, TouchPhase::Moved, 480, 50);
    EXPECT_EQ(dragStarts, 1);
    ASSERT_NE(scroller->touchManager(), nullptr);
    EXPECT_EQ(scroller->touchManager()->minGlobalDistance(), 19);
}

// A grid's change of layout is the list's own business: nothing above the scroller hears it.
TEST_F(ScrollerTest, GridResizeStopsAtItsScroller) {
    make(ScrollDirection::VERTICAL, makeGrid(2, 5, 1));
    int heardByScroller = 0, heardAbove = 0;
    scroller->addEventListener(ContainerEventType::RESIZE, [&](platform::Event&) { ++heardByScroller; });
    stage->addEventListener(ContainerEventType::RESIZE, [&](platform::Event&) { ++heardAbove; });
    // The first cell was added before the listeners, so the one RESIZE heard comes from this call.
    grid->add(makeCell(100, 100));
    EXPECT_EQ(heardByScroller, 1);
    EXPECT_EQ(heardAbove, 0);
}

// The back quad catches touches on the empty parts of a list; a developer run shades it faintly.
TEST(ScrollerBackTest, TransparentInPlayAndFaintInADeveloperRun) {
    platform::Scheduler juggler;
    test::ToolkitTestFrame frame;
    SuperManager::installGameFrame(&frame);
    for (bool developer : {false, true}) {
        // Set before the scroller is built, since its back already has its alpha when the
        // constructor returns.
        frame.developer = developer;
        GridScroller scroller(juggler, 600, 360, ScrollDirection::VERTICAL);
        ASSERT_NE(scroller.back(), nullptr);
        EXPECT_DOUBLE_EQ(scroller.back()->alpha(), developer ? 0.25 : 0.0);
        // As the lowest child the back lies under the content, so cells get a touch before it
        // does.
        EXPECT_EQ(scroller.getChildAt(0), scroller.back());
    }
    // The installed frame is a local of this test, so it is uninstalled before it goes out of
    // scope.
    SuperManager::installGameFrame(nullptr);
}

}  // namespace
}  // namespace orvo
