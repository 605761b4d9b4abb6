/*
 * Presses on a small grid of icon cells and checks when a ToolTipTouchHelper shows and drops an
 * item's tooltip. Injected touches go through the frame's touch processor to the grid, where the
 * helper listens; the tooltip then appears as the first child of the separate tooltip layer. The
 * icon's scale tells whether the cell counts as pressed. Each gesture starts with Began, and most
 * checks follow directly because no time has to pass.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "data/item/Item.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/ItemToolTip.h"

namespace orvo::test {
namespace {

using platform::TouchPhase;

// Something with an icon that is no item: it has no tooltip to show.
class IconOnly : public IHasIcon {
public:
    std::shared_ptr<Icon> icon() const override { return nullptr; }
};

// A grid of two 100 x 100 icon cells at stage (0, 200) and (100, 200), each icon drawn 50 x 50 at
// the cell's origin, with a name text below it; the first cell is an item, the second is not.
class ToolTipTouchHelperTest : public ::testing::Test {
protected:
    ToolTipTouchHelperTest() {
        SuperManager::installGameFrame(&frame);
        item->setName("사과");
        item->setDetail("과수원에서 자란다");
        // Stage y is cell y plus 200: a press at (20, 220) falls on (20, 20) of the first cell,
        // inside its 50 x 50 icon.
        grid->setPosition(0, 200);
        itemCell->setHasIcon(item);
        plainCell->setHasIcon(std::make_shared<IconOnly>());
        plainCell->setX(100);
        for (const auto& cell : {itemCell, plainCell}) {
            auto name = std::make_shared<platform::TextField>(100, 40, "이름");
            // The text covers y 60 to 100 of the cell, stage y 260 to 300, so a press at y 280
            // hits it and misses the icon, which ends at 250.
            name->setY(60);
            cell->addChild(name);
            grid->addChild(cell);
        }
        frame.root->addChild(grid);
        frame.root->addChild(toolTipLayer);
        // Stands for the scroller around the grid, which must hear the same touches.
        grid->addEventListener(platform::TouchEvent::kType, [this](platform::Event&) { ++gridHeard; });
    }
    // The destructor body runs before the members are destroyed, so the manager lets go of the
    // frame while it still exists.
    ~ToolTipTouchHelperTest() override { SuperManager::installGameFrame(nullptr); }

    static std::shared_ptr<IconSymbol> makeCell() {
        auto icon = std::make_shared<platform::Image>(platform::Texture::fromColor(100, 100, 0xFF00FF00));
        return std::make_shared<IconSymbol>(100, 100, icon, 0.5);
    }
    void press(TouchPhase phase, double x, double y) { frame.touches.injectTouch(0, phase, x, y); }
    // The result is null for an empty layer and also when the first child is another kind of
    // object. The layer owns the tooltip, so the pointer must not be used after the tooltip is
    // removed.
    ItemToolTip* shown() const {
        return toolTipLayer->numChildren() ? dynamic_cast<ItemToolTip*>(toolTipLayer->getChildAt(0).get()) : nullptr;
    }

    ToolkitTestFrame frame;
    std::shared_ptr<Item> item = std::make_shared<Item>();
    std::shared_ptr<platform::Sprite> grid = std::make_shared<platform::Sprite>();
    std::shared_ptr<IconSymbol> itemCell = makeCell();
    std::shared_ptr<IconSymbol> plainCell = makeCell();
    std::shared_ptr<platform::Sprite> toolTipLayer = std::make_shared<platform::Sprite>();
    // Declared after grid and toolTipLayer because members are initialised in order of declaration
    // and the helper is built from both.
    ToolTipTouchHelper helper{grid, toolTipLayer};
    int gridHeard = 0;
};

TEST_F(ToolTipTouchHelperTest, PressOnAnItemIconShowsItsToolTipAtOnceUntilTheFingerLifts) {
    press(TouchPhase::Began, 20, 220);
    ItemToolTip* toolTip = shown();
    ASSERT_TRUE(toolTip);
    EXPECT_EQ(helper.toolTip(), toolTip);
    EXPECT_EQ(toolTip->item(), item);
    EXPECT_EQ(toolTip->pw(), 960);
    EXPECT_EQ(toolTip->ph(), 120);
    // Centred across the stage: (1280 - 960) / 2 = 160.
    EXPECT_DOUBLE_EQ(toolTip->x(), 160);
    EXPECT_DOUBLE_EQ(toolTip->y(), 0);
    // The pressed icon grows by a tenth: 0.5 x 1.1 = 0.55.
    EXPECT_DOUBLE_EQ(itemCell->iconImg()->scale(), 0.55);

    press(TouchPhase::Moved, 32, 220);  // exactly the drag threshold: still a press
    EXPECT_TRUE(shown());
    press(TouchPhase::Ended, 32, 220);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(helper.toolTip());
    EXPECT_DOUBLE_EQ(itemCell->iconImg()->scale(), 0.5);
    EXPECT_EQ(gridHeard, 3);  // the touches went on to the grid's other listeners
}

TEST_F(ToolTipTouchHelperTest, SlidingPastTheDragThresholdHidesItAndRestoresTheIcon) {
    press(TouchPhase::Began, 20, 220);
    ASSERT_TRUE(shown());
    // The finger is now 33 - 20 = 13 pixels from where it began, one more than the 12 that still
    // counted as a press.
    press(TouchPhase::Moved, 33, 220);
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(itemCell->iconImg()->scale(), 0.5);
    // Further moves of the same touch must not bring the tooltip back.
    press(TouchPhase::Moved, 80, 220);
    press(TouchPhase::Ended, 80, 220);
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(itemCell->iconImg()->scale(), 0.5);
}

TEST_F(ToolTipTouchHelperTest, NothingForACellsTextOrACellWithoutAnItem) {
    struct Case {
        std::string what;
        double x, y;
        const IconSymbol* cell;
    };
    for (const Case& c : {Case{"the text of an item cell", 20, 280, itemCell.get()},
                          Case{"the icon of a cell that is no item", 120, 220, plainCell.get()}}) {
        SCOPED_TRACE(c.what);
        press(TouchPhase::Began, c.x, c.y);
        EXPECT_FALSE(shown());
        EXPECT_DOUBLE_EQ(c.cell->iconImg()->scale(), 0.5);
        // Lifting the finger ends the touch, so the next case begins with a fresh press.
        press(TouchPhase::Ended, c.x, c.y);
    }
}

TEST_F(ToolTipTouchHelperTest, DisposeDropsTheToolTipAndStopsWatching) {
    press(TouchPhase::Began, 20, 220);
    ASSERT_TRUE(shown());
    helper.dispose();
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(itemCell->iconImg()->scale(), 0.55);  // dispose leaves the icon as it is
    press(TouchPhase::Ended, 20, 220);
    // A new press on the very spot that showed a tooltip before must now do nothing, which proves
    // that the helper no longer listens.
    press(TouchPhase::Began, 20, 220);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace orvo::test
