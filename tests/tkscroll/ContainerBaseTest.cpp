#include <gtest/gtest.h>

#include <memory>
#include "eventType/ContainerEventType.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/Scroller.h"
#include "toolkit/ui/ScrollDirection.h"

namespace orvo {
namespace {

using kq_display_internal::ContainerEventType;

// A recipe-like cell: its picture is drawn at its design size when it is made, and does not follow
// a later change of that size at once (the selected look grows over several frames).
std::shared_ptr<GridSymbol> drawnCell(int w, int h) {
    auto cell = std::make_shared<GridSymbol>(w, h);
    cell->addChild(std::make_shared<platform::Quad>(w, h));
    return cell;
}

// A plain holder (a window's row of rewards) is measured by what it draws; a grid by its slots,
// also while a pressed cell is drawn larger about its centre and the last cell is culled.
TEST(ContainerBaseTest, ScrollerMeasuresPlainHoldersByTheirDrawingAndGridsByTheirSlots) {
    platform::Scheduler juggler;
    auto row = std::make_shared<ContainerBase>();
    for (int i = 0; i < 3; ++i) {
        auto reward = std::make_shared<platform::Quad>(300, 100);
        reward->setX(i * 300);
        row->addChild(reward);
    }
    auto grid = std::make_shared<GridContainer>(100, 100, 10, 1);
    for (int i = 0; i < 10; ++i) grid->add(drawnCell(100, 100));
    grid->symbols()[9]->setScale(1.2);
    grid->symbols()[9]->setPosition(900 - 10, -10);
    grid->symbols()[8]->setVisible(false);
    const struct {
        const char* name;
        std::shared_ptr<ContainerBase> content;
        std::int32_t contentMinX;
    } cases[] = {{"reward row", row, 600 - 900}, {"grid", grid, 600 - 1000}};
    for (const auto& c : cases) {
        Scroller scroller(juggler, 600, 360, ScrollDirection::HORIZONTAL);
        scroller.add(c.content);
        scroller.updateContentBounds();
        EXPECT_EQ(scroller.contentMinX(), c.contentMinX) << c.name;
    }
}

// Scrollers measure a recipe list by its layout size, whatever its cells draw at the moment.
TEST(ContainerBaseTest, ScrollerMeasuresARecipeListByItsLayout) {
    enum class Change { None, FirstCellGrows, LastCellDelayed };
    const struct Case {
        const char* name;
        const char* direction;
        std::int32_t spacing;
        Padding padding;
        Change change;
        std::int32_t contentMinX, contentMinY;
    } cases[] = {
        // Cells 200 x 106 at y = 10, 126, 242, 358, 474: the list is 580 high in a view 360 high.
        {"stacked", "top", 10, Padding(), Change::None, 0, 360 - 580},
        // The insets count on both ends: cells at y = 40, 186, 332, 478, 624; 40 below the last.
        {"padded", "top", 0, Padding(40, 0, 40, 60), Change::None, 0, 360 - 810},
        // The first cell's design height is 200 while its picture is still 106 high.
        {"growing", "top", 10, Padding(), Change::FirstCellGrows, 0, 360 - 674},
        // The last cell waits hidden for its delay and has drawn nothing yet.
        {"delayed", "top", 10, Padding(), Change::LastCellDelayed, 0, 360 - 580},
        // Cells side by side at x = 10, 220, 430, 640, 850 in a view 600 wide.
        {"side by side, delayed", "left", 10, Padding(), Change::LastCellDelayed, 600 - 1050, 0},
    };
    for (const Case& c : cases) {
        platform::Scheduler juggler;
        auto list = std::make_shared<FactoryGridContainer>(juggler, c.direction, c.spacing, c.padding);
        for (int i = 0; i < 4; ++i) list->add(drawnCell(200, 106));
        if (c.change == Change::LastCellDelayed) list->add(std::make_shared<GridSymbol>(200, 106), 0.5);
        else list->add(drawnCell(200, 106));
        if (c.change == Change::FirstCellGrows) {
            list->findSymbolByIdx(0)->setPh(200);
            list->findSymbolByIdx(0)->dispatchEventWith(FactoryGridContainer::UI_RESIZE, true);
        }
        const bool horizontal = std::string(c.direction) == "left";
        Scroller scroller(juggler, 600, 360, horizontal ? ScrollDirection::HORIZONTAL : ScrollDirection::VERTICAL);
        scroller.add(list);
        scroller.updateContentBounds();
        EXPECT_EQ(scroller.contentMinX(), c.contentMinX) << c.name;
        EXPECT_EQ(scroller.contentMinY(), c.contentMinY) << c.name;
    }
}

// A recipe list tells the list around it when its layout size changed, as a grid does, and the
// event stays inside the scroller.
TEST(ContainerBaseTest, RecipeListAnnouncesItsResizeToItsScrollerOnly) {
    platform::Scheduler juggler;
    auto stage = std::make_shared<platform::Stage>(1280, 720);
    auto scroller = std::make_shared<Scroller>(juggler, 600, 360, ScrollDirection::VERTICAL);
    stage->addChild(scroller);
    auto list = std::make_shared<FactoryGridContainer>(juggler, "top", 10);
    scroller->add(list);
    int heardByScroller = 0, heardAbove = 0;
    scroller->addEventListener(ContainerEventType::RESIZE, [&](platform::Event& e) {
        heardByScroller += e.bubbles() ? 1 : 0;
    });
    stage->addEventListener(ContainerEventType::RESIZE, [&](platform::Event&) { ++heardAbove; });
    list->add(drawnCell(200, 106));
    list->add(drawnCell(200, 106));
    EXPECT_EQ(heardByScroller, 2) << "one for each added cell";
    list->findSymbolByIdx(0)->setPh(150);
    list->findSymbolByIdx(0)->dispatchEventWith(FactoryGridContainer::UI_RESIZE, true);
    EXPECT_EQ(heardByScroller, 3) << "and one when a cell grew";
    EXPECT_EQ(heardAbove, 0);
}

}  // namespace
}  // namespace orvo
