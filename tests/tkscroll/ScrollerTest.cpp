/*
 * Drives a Scroller with injected touches to check its range and its end event, and builds two
 * more off the stage to check when a mask and a back exist. The drag cases each build a fresh
 * stage and scroller, so no scroll position carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/Scroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "toolkit/ui/ScrollerEventType.h"

namespace orvo {
namespace {

using platform::TouchPhase;

// The plain scroller holds its content inside [minimum, 0] and ends the scroll on release.
TEST(PlainScrollerTest, ClampsToTheContentRangeAndEndsOnRelease) {
    struct Case {
        double by;
        // Ten cells of 100 make 1000 in a view of 600, so x runs from 600 - 1000 = -400 to 0.
        double expected;
    } cases[] = {{300, 0}, {-250, -250}, {-5000, -400}};
    for (const Case& c : cases) {
        platform::Scheduler juggler;
        auto stage = std::make_shared<platform::Stage>(1280, 720);
        platform::TouchProcessor touches(stage);
        auto scroller = std::make_shared<Scroller>(juggler, 600, 360, ScrollDirection::HORIZONTAL);
        stage->addChild(scroller);
        auto grid = std::make_shared<GridContainer>(100, 100, 10, 1);
        for (int i = 0; i < 10; ++i) grid->add(std::make_shared<GridSymbol>(100, 100));
        scroller->add(grid);
        // Called once the grid is filled and added, so that the range comes from all ten cells.
        scroller->updateContentBounds();
        int ended = 0;
        stage->addEventListener(ScrollerEventType::SCROLL_ENDED, [&](platform::Event&) { ++ended; });
        touches.injectTouch(0, TouchPhase::Began, 300, 100);
        // This 20-pixel step only starts the drag. The content moves by what follows, which is why
        // -250 gives exactly -250 and not -270.
        touches.injectTouch(0, TouchPhase::Moved, 300 + (c.by > 0 ? 20 : -20), 100);
        touches.injectTouch(0, TouchPhase::Moved, 300 + (c.by > 0 ? 20 : -20) + c.by, 100);
        EXPECT_EQ(grid->x(), c.expected) << c.by;
        EXPECT_EQ(grid->y(), 0) << "the vertical axis does not scroll";
        touches.injectTouch(0, TouchPhase::Ended, 0, 100);
        EXPECT_EQ(ended, 1);
    }
}

TEST(PlainScrollerTest, ViewportRectangleBecomesTheMask) {
    platform::Scheduler juggler;
    Scroller masked(juggler, 600, 360, ScrollDirection::VERTICAL, platform::Rectangle(10, 20, 300, 200));
    ASSERT_TRUE(masked.mask());
    // The mask takes the rectangle given, not the 600 x 360 area.
    EXPECT_EQ(masked.mask()->getBounds(&masked), platform::Rectangle(10, 20, 300, 200));
    Scroller unmasked(juggler, 0, 0, ScrollDirection::VERTICAL);
    EXPECT_FALSE(unmasked.mask());
    EXPECT_FALSE(unmasked.back()) << "an empty area gets no back";
}

}  // namespace
}  // namespace orvo
