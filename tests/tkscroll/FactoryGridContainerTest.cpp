/*
 * Exercises a list that lays cells out down or across and selects them by tap. The fixture builds
 * lists of 200 x 106 cells, and the tests read back positions, layout size and selection. A cell
 * that changes size announces it with a bubbling event, on which the list places its cells again.
 * Delayed cells depend on the shared scheduler, so time passes only when a test advances it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "eventType/TouchEventType.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/ui/FactoryGridContainer.h"

namespace orvo {
namespace {

using platform::TouchPhase;

// A recipe-like cell that remembers how it was last shown.
class RecipeCell : public GridSymbol {
public:
    RecipeCell(int w, int h, bool locked) : GridSymbol(w, h), locked(locked) {
        addChild(std::make_shared<platform::Quad>(w, h));
    }
    void showSelected(bool on) override { selected = on; }
    bool locked;
    bool selected = false;
};

class FactoryListTest : public ::testing::Test {
protected:
    std::shared_ptr<FactoryGridContainer> make(const char* direction, int spacing, Padding padding, int cells) {
        auto list = std::make_shared<FactoryGridContainer>(juggler, direction, spacing, padding);
        // The unchecked cast holds because make adds nothing but RecipeCell; cells a test adds
        // later must be of that type too.
        list->setLockTest([](const GridSymbol& s) { return static_cast<const RecipeCell&>(s).locked; });
        for (int i = 0; i < cells; ++i) list->add(std::make_shared<RecipeCell>(200, 106, i == 1));
        return list;
    }
    std::vector<double> ys(const FactoryGridContainer& list, int cells) const {
        std::vector<double> out;
        for (int i = 0; i < cells; ++i) out.push_back(list.findSymbolByIdx(std::size_t(i))->y());
        return out;
    }
    platform::Scheduler juggler;
};

TEST_F(FactoryListTest, LeadingInsetAndSpacingComeBeforeEveryCell) {
    EXPECT_EQ(ys(*make("top", 10, Padding(), 3), 3), (std::vector<double>{10, 126, 242}));
    auto list = make("top", 0, Padding(40, 0, 40, 60), 3);
    // Padding runs top, right, bottom, left. The top inset precedes each cell, giving steps of 40
    // + 106 = 146.
    EXPECT_EQ(ys(*list, 3), (std::vector<double>{40, 186, 332}));
    EXPECT_EQ(list->findSymbolByIdx(0)->x(), 60);
    // The top inset is added once more to the last cell's own position: 40 + 332 + 106 + 40 = 518.
    EXPECT_EQ(list->ph(), 40 + 332 + 106 + 40);
    EXPECT_EQ(list->pw(), 60 + 60 + 200);
    auto row = make("left", 5, Padding(), 2);
    EXPECT_EQ(row->findSymbolByIdx(1)->x(), 5 + 200 + 5);
    EXPECT_EQ(row->findSymbolByIdx(2), nullptr);
}

TEST_F(FactoryListTest, GrowingCellLaysTheListOutAgain) {
    auto list = make("top", 10, Padding(), 3);
    bool heardAbove = false;
    platform::Sprite window;
    window.addChild(list);
    window.addEventListener(FactoryGridContainer::UI_RESIZE, [&](platform::Event&) { heardAbove = true; });
    list->findSymbolByIdx(0)->setPh(200);
    list->findSymbolByIdx(0)->dispatchEventWith(FactoryGridContainer::UI_RESIZE, true);
    // The first cell now ends at 210, so the next starts at 220 and the third at 220 + 106 + 10 =
    // 336.
    EXPECT_EQ(ys(*list, 3), (std::vector<double>{10, 220, 336}));
    EXPECT_FALSE(heardAbove);
}

TEST_F(FactoryListTest, DelayedCellAppearsAfterItsDelay) {
    auto list = make("top", 0, Padding(), 0);
    list->add(std::make_shared<RecipeCell>(10, 10, false), 0.3);
    EXPECT_FALSE(list->findSymbolByIdx(0)->visible());
    juggler.advanceTime(0.3);
    EXPECT_TRUE(list->findSymbolByIdx(0)->visible());
}

TEST_F(FactoryListTest, TapSelectsUnlockedCellsOnly) {
    auto stage = std::make_shared<platform::Stage>(1280, 720);
    platform::TouchProcessor touches(stage);
    auto list = make("top", 10, Padding(), 3);
    stage->addChild(list);
    int taps = 0;
    list->addEventListener(TouchEventType::TAP, [&](platform::Event&) { ++taps; });
    auto tap = [&](double y) {
        touches.injectTouch(0, TouchPhase::Began, 50, y);
        touches.injectTouch(0, TouchPhase::Ended, 50, y);
    };
    auto* first = static_cast<RecipeCell*>(list->findSymbolByIdx(0));
    auto* locked = static_cast<RecipeCell*>(list->findSymbolByIdx(1));
    tap(50);
    EXPECT_EQ(list->selectedSymbol(), first);
    EXPECT_TRUE(first->selected);
    tap(150);
    EXPECT_EQ(list->selectedSymbol(), first) << "a locked cell is not selected";
    EXPECT_FALSE(locked->selected);
    EXPECT_EQ(taps, 2) << "the tap is reported either way";
    // Both 260 and 300 lie in the third cell (242 to 348), so it is the 40-pixel movement, not
    // leaving the cell, that rules out a tap.
    touches.injectTouch(0, TouchPhase::Began, 50, 260);
    touches.injectTouch(0, TouchPhase::Moved, 50, 300);
    touches.injectTouch(0, TouchPhase::Ended, 50, 300);
    EXPECT_EQ(list->selectedSymbol(), first) << "a drag selects nothing";
    EXPECT_EQ(taps, 2);
    // Selecting another cell has to unselect the earlier one through showSelected(false).
    list->selectSymbol(list->findSymbolByIdx(2));
    EXPECT_FALSE(first->selected);
}

}  // namespace
}  // namespace orvo
