// The drag pop-overs' frame: the two hit tests at their edges, a tool's distance from home, the
// stroke machine (tap, unarmed stroke, arming, armed close, hidden tools, its three events), a
// pop-over removed during its stroke, and the item-counting tool icons.
#include "DragPanelTest.h"
#include "log/object/FieldLog.h"
#include "platform/display/TextField.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/symbol/ItemDragSymbol.h"

namespace orvo::test {
namespace {

using platform::Point;

// Checks the pure geometry without a scene. Points on an outer edge matter most here: a diamond
// excludes its whole outline, while a box includes its top and left edges and excludes its right
// and bottom ones, so neighbouring boxes would not both claim a shared edge.
TEST(DragHitTests, DiamondsAndBoxesHoldTheirInsideAndLeaveTheirOuterEdges) {
    const Point anchor{1000, 500};
    struct Case {
        const char* what;
        Point finger;
        int size;
        bool diamond, scaledDiamond;
    };
    // The results fit |dx|/100 + |dy|/50 < 1, measured from a middle 25 below the anchor per cell
    // of size. For (1049, 549) that is 0.49 + 0.48 = 0.97, inside; for (1050, 550) it is exactly
    // 1, outside. With two cells the middle drops to y 550, and just the scaled test doubles the
    // reach: at x 1150 the plain sum is 1.5 and the scaled one 0.75.
    const Case diamonds[] = {
        {"middle of a one-cell diamond", {1000, 525}, 1, true, true},
        {"just inside its right tip", {1099, 525}, 1, true, true},
        {"on its right tip", {1100, 525}, 1, false, false},
        {"on its bottom tip", {1000, 575}, 1, false, false},
        {"inside, halfway on both axes", {1049, 549}, 1, true, true},
        {"on the edge halfway", {1050, 550}, 1, false, false},
        {"two cells: the middle moves down", {1000, 550}, 2, true, true},
        {"two cells: past the plain diamond, inside the scaled", {1150, 550}, 2, false, true},
        {"two cells: on the scaled tip", {1200, 550}, 2, false, false},
    };
    for (const auto& c : diamonds) {
        EXPECT_EQ(DragHitTest::isInDiamond(c.finger, anchor, c.size), c.diamond) << c.what;
        EXPECT_EQ(DragHitTest::isInScaledDiamond(c.finger, anchor, c.size), c.scaledDiamond) << c.what;
    }

    struct BoxCase {
        const char* what;
        DragHitTest::Box box;
        Point lifted;  // the finger minus (20, 60), relative to the anchor
        bool inside;
    };
    // The cases pin down the three boxes relative to the anchor: the field spans -50 to 50 by -25
    // to 25, the tree -50 to 50 by -100 to 0, and the animal -25 to 25 by -50 to 25. The tree's
    // box therefore stands wholly above its anchor.
    const BoxCase boxes[] = {
        {"field, top-left corner", DragHitTest::FIELD_BOX, {-50, -25}, true},
        {"field, left of it", DragHitTest::FIELD_BOX, {-50.5, 0}, false},
        {"field, right edge", DragHitTest::FIELD_BOX, {50, 0}, false},
        {"field, bottom edge", DragHitTest::FIELD_BOX, {0, 25}, false},
        {"field, inside the bottom right", DragHitTest::FIELD_BOX, {49.9, 24.9}, true},
        {"tree, top-left corner", DragHitTest::FRUIT_TREE_BOX, {-50, -100}, true},
        {"tree, the anchor is its bottom edge", DragHitTest::FRUIT_TREE_BOX, {0, 0}, false},
        {"tree, right edge", DragHitTest::FRUIT_TREE_BOX, {50, -50}, false},
        {"animal, top-left corner", DragHitTest::ANIMAL_BOX, {-25, -50}, true},
        {"animal, bottom edge", DragHitTest::ANIMAL_BOX, {0, 25}, false},
        {"animal, right edge", DragHitTest::ANIMAL_BOX, {25, 0}, false},
        {"animal, above it", DragHitTest::ANIMAL_BOX, {0, -50.5}, false},
    };
    for (const auto& c : boxes) {
        // isInBox takes the finger as it is and subtracts the lift itself, so the lift is added
        // back here. The field's top-left corner (-50, -25) becomes the finger (970, 535) for the
        // anchor (1000, 500).
        const Point finger = anchor + c.lifted + Point{20, 60};
        EXPECT_EQ(DragHitTest::isInBox(finger, anchor, c.box), c.inside) << c.what;
    }
}

TEST(DragSymbolTools, AToolIsFarFromHomeOnlyPastAHundredUnits) {
    // The last two arguments are the tool's home, the point from which the distance is measured
    // and to which it returns.
    const auto tool = NewDragSymbol::make(100, 100, nullptr, -120, -130);
    struct Case {
        Point at;
        bool far;
    };
    // Exactly 100 is still near: (-20, -130) lies 100 away and (-19, -130) lies 101. The point
    // (-180, -50) is 60 across and 80 down, 100 in a straight line, so it would count as far if
    // the two offsets were simply added.
    const Case cases[] = {{{-120, -130}, false}, {{-20, -130}, false}, {{-19, -130}, true},
                          {{-180, -50}, false}, {{-120, -231}, true}};
    for (const auto& c : cases) {
        tool->setPosition(c.at.x, c.at.y);
        EXPECT_EQ(tool->isFarFromOrigion(), c.far) << c.at.x << ", " << c.at.y;
    }
    // The loop leaves the tool at (-120, -231), so the two checks below can pass only if this call
    // really moves it home.
    tool->moveOriginPosition();
    EXPECT_EQ(tool->x(), -120);
    EXPECT_EQ(tool->y(), -130);
}

class DragFrame : public DragPanelTest {
protected:
    // Opens the harvest pop-over on m_6, a ripe field. In these tests m_6 is therefore the
    // pop-over's own object, the one that arms a stroke, and m_8 is another ripe field.
    std::shared_ptr<FieldGatherPanel> openSickle() {
        return open(std::make_shared<FieldGatherPanel>(10, 10, viewAs<FieldView>("m_6")), "m_6");
    }
};

TEST_F(DragFrame, TheToolsSitInTheirSlotsAndAnIndexPastTheLastIsNone) {
    const auto panel = openSickle();
    ASSERT_NE(panel->symbolHolder(), nullptr);
    EXPECT_EQ(panel->getChildAt(0), panel->symbolHolder()) << "the holder is the pop-over's first child";
    const auto sickle = panel->getSymbolByIdx(0);
    const auto fertilizer = panel->getSymbolByIdx(1);
    ASSERT_NE(sickle, nullptr);
    ASSERT_NE(fertilizer, nullptr);
    EXPECT_EQ(fertilizer, panel->fertilizerTool());
    EXPECT_EQ(Point(sickle->x(), sickle->y()), Point(-120, -130));
    EXPECT_EQ(Point(fertilizer->x(), fertilizer->y()), Point(-200, -30));
    // An index outside the slots gives null on either side instead of failing, so a caller can
    // walk the tools from 0 until it gets null.
    EXPECT_EQ(panel->getSymbolByIdx(2), nullptr);
    EXPECT_EQ(panel->getSymbolByIdx(-1), nullptr);
}

TEST_F(DragFrame, ATapOnAToolDragsNothingAndLeavesThePopOverOpen) {
    // The counters must be listening before the finger goes down, or the stroke's first event
    // would be missed.
    listenToStrokes();
    const auto panel = openSickle();
    const auto sickle = panel->getSymbolByIdx(0);
    // The touch begins and ends without the move that starts a drag. Began and ended therefore
    // count 1 each while the drag start stays at 0, and as the stroke is not armed the pop-over
    // stays open.
    tapOn(*sickle->icon());
    EXPECT_EQ(strokes.began, 1);
    EXPECT_EQ(strokes.dragStarts, 0);
    EXPECT_EQ(strokes.ended, 1);
    EXPECT_FALSE(panel->hit());
    EXPECT_TRUE(onScene(*panel));
    EXPECT_EQ(Point(sickle->x(), sickle->y()), Point(-120, -130));
}

TEST_F(DragFrame, AStrokeThatMissesItsObjectActsOnNothingAndPutsTheToolsBack) {
    listenToStrokes();
    const auto panel = openSickle();
    const auto sickle = panel->getSymbolByIdx(0);
    // Unlike a tap, grab() takes the stroke as far as its drag start, so from here on the tool is
    // the dragged one and the others are hidden.
    grab(*sickle);
    EXPECT_EQ(strokes.dragStarts, 1);
    EXPECT_EQ(panel->dragged(), sickle);
    EXPECT_FALSE(panel->fertilizerTool()->visible()) << "every other tool hides while one is dragged";
    EXPECT_FALSE(sickle->back()->visible());
    // m_8 is ripe and would be harvested by an armed stroke. The finger has not yet crossed the
    // pop-over's own field m_6, so the move is ignored.
    dragThrough({boxFinger("m_8"), nowhere()});
    lift();
    EXPECT_TRUE(fieldLog("m_8")->hasGatherFruit()) << "another ripe field is not harvested before arming";
    EXPECT_TRUE(onScene(*panel));
    EXPECT_EQ(strokes.ended, 1);
    EXPECT_EQ(Point(sickle->x(), sickle->y()), Point(-120, -130));
    EXPECT_TRUE(panel->fertilizerTool()->visible());
    EXPECT_TRUE(sickle->back()->visible());
    // Letting go must also clear the dragged tool, besides putting back positions and visibility,
    // as the same pop-over stays open for another stroke.
    EXPECT_EQ(panel->dragged(), nullptr);
}

TEST_F(DragFrame, TheMoveOverItsOwnObjectArmsTheStrokeAndAnArmedStrokeClosesThePopOver) {
    const auto panel = openSickle();
    grab(*panel->getSymbolByIdx(0));
    // Arming and acting are separate moves: the first one over m_6 just sets hit, and a further
    // move over the field would harvest it. The stroke leaves for empty ground instead, so the
    // crop stays.
    dragTo(boxFinger("m_6"));
    EXPECT_TRUE(panel->hit());
    EXPECT_TRUE(fieldLog("m_6")->hasGatherFruit()) << "the arming move harvests nothing";
    dragTo(nowhere());
    lift();
    EXPECT_TRUE(fieldLog("m_6")->hasGatherFruit());
    EXPECT_FALSE(onScene(*panel)) << "armed, the stroke closes the pop-over though it acted on nothing";
}

TEST_F(DragFrame, APopOverRemovedDuringItsStrokeStillEndsItAndHearsNoMoreOfIt) {
    listenToStrokes();
    const auto panel = std::make_shared<FieldProgressPanel>(0, 0, viewAs<FieldView>("m_7"));
    open(panel, "m_7");
    grab(*panel->getSymbolByIdx(0));
    dragTo(boxFinger("m_7"));
    // Without an armed stroke the later move over m_8 would do nothing anyway, and the checks on
    // the removed pop-over would prove nothing.
    ASSERT_TRUE(panel->hit());
    // The field has 590 seconds left at NOW, so 600 seconds later it is ripe.
    setGameTime(NOW + 600);
    SuperManager::ticker().tick();  // the crop is ripe: the pop-over closes itself
    ASSERT_FALSE(onScene(*panel));
    EXPECT_EQ(strokes.ended, 1) << "a level-up held back for the finger must not wait for ever";
    const auto log = fieldLog("m_7");
    // The finger is still down although the pop-over is gone. If the panel were still listening,
    // this armed move could spend fertiliser on m_8 and the lift would count a second end.
    dragTo(boxFinger("m_8"));
    lift();
    EXPECT_EQ(strokes.ended, 1) << "the finger's end does not reach the removed pop-over";
    EXPECT_EQ(owned("19_14"), 3) << "nor do its moves";
    EXPECT_EQ(panel->dragged(), nullptr);
}

TEST_F(DragFrame, AnItemToolCountsWhatThePlayerOwnsGreyWithNone) {
    const auto fertilizer = DataManager::current().getDataByKey("19_14");
    const auto crop = DataManager::current().getDataByKey("70_3");
    // This local hides the fixture's owned() inside the test, so the quantities are read from the
    // labels here.
    const auto owned = DataDragSymbol::make(100, 100, fertilizer, 0, 0);
    const auto none = DataDragSymbol::make(100, 100, crop, 0, 0);
    frame.root->addChild(owned);
    frame.root->addChild(none);
    EXPECT_EQ(owned->label()->text(), "3");
    EXPECT_EQ(owned->label()->format().color, DataDragSymbol::OWNED_COLOR);
    EXPECT_EQ(owned->icon()->filter(), nullptr);
    EXPECT_EQ(none->label()->text(), "0");
    EXPECT_EQ(none->label()->format().color, DataDragSymbol::NONE_COLOR);
    EXPECT_NE(none->icon()->filter(), nullptr) << "grey";
    // The label went from 0 to 1 and the grey filter has to go with it. The count is read again by
    // refresh(), which follows the gain for that reason.
    me.gainItem("70_3", 1, false);
    none->refresh();
    EXPECT_EQ(none->label()->text(), "1");
    EXPECT_EQ(none->icon()->filter(), nullptr);
}

TEST_F(DragFrame, ARoundDragIconShowsOwnedOverNeededRedWhileShort) {
    struct Case {
        std::int64_t owned;
        const char* label;
        std::uint32_t color;
    };
    const Case cases[] = {{1, "1/2", ItemDragSymbol::SHORT_COLOR}, {2, "2/2", ItemDragSymbol::ENOUGH_COLOR}};
    for (const auto& c : cases) {
        // Tops the stock up to the case's number and does not add the whole number each time: the
        // first round gains 1 from 0, the second 2 - 1 = 1, since both rounds share one player.
        me.gainItem("70_3", c.owned - owned("70_3"), false);
        // The cost is given as a negative quantity, -2, and is shown as the 2 after the slash.
        // Owning exactly the needed amount already counts as enough.
        const ItemDragSymbol symbol(DataQty::make("70_3", -2));
        EXPECT_EQ(symbol.label()->text(), c.label);
        EXPECT_EQ(symbol.label()->format().color, c.color) << c.label;
    }
}

}  // namespace
}  // namespace orvo::test
