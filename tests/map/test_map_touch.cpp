// Touch on the farm map: tap against long press at the threshold and the timer, pixel
// fall-through to the ground, touches that begin on one view and end on another, empty taps and
// the scene's touch-ended event.
#include "MapTouchTest.h"
#include "data/meta/MapPreset.h"
#include "ui/panel/MovingPanel.h"
#include "ui/window/Panel.h"

namespace orvo::test {
namespace {

// The middle of a view's footprint, in the view's own coordinates.
platform::Point footprintMiddle(const BlockView& view) {
    // Halves both sides in cell space and projects that point: a 1x1 view gives (0, 25), a 2x3
    // view (-25, 62.5). Only a square footprint has its middle straight below the view's origin.
    return {25.0 * (view.w() - view.h()), 12.5 * (view.w() + view.h())};
}

// Fixture for touches around the field "m_1", which starts each test in the centre of the screen.
class MapTouch : public MapTouchTest {
protected:
    // The base set-up has to come first, because the field is looked up in the scene it prepares.
    void SetUp() override {
        MapTouchTest::SetUp();
        field = viewOf("m_1");
        ASSERT_NE(field, nullptr);
        camera->moveToCenter(field->x(), field->y());
        // Listening at the root, not on the map, makes the count stand for events that reach the
        // top of the display tree.
        frame.root->addEventListener(MapView::TOUCH_ENDED, [this](platform::Event&) { ++touchesEnded; });
    }

    // Worked out anew at each call, because the screen position of the field changes whenever the
    // camera moves.
    platform::Point fieldMiddle() { return onScreen(*field, footprintMiddle(*field).x, footprintMiddle(*field).y); }

    // A plain panel on the map that an empty tap closes.
    std::shared_ptr<Panel> openPanel() {
        auto panel = std::make_shared<Panel>(10, 10);
        map->addPanel(panel);
        return panel;
    }

    std::shared_ptr<BlockView> field;
    int touchesEnded = 0;
};

TEST_F(MapTouch, AHeldFingerLiftsAPlacedObjectWhenTheTimerEndsAndATapSelectsItBefore) {
    struct Case {
        bool developer;
        double heldSeconds;
        bool lifted;
    };
    // An ordinary run lifts after 1 s and a developer run after 0.5 s; each pair of rows has one
    // hold just short of its limit and one exactly on it.
    const Case cases[] = {{false, 0.9, false}, {false, 1.0, true}, {true, 0.4, false}, {true, 0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "developer " << c.developer << ", held " << c.heldSeconds);
        frame.developer = c.developer;
        // A fresh scene per row keeps a lift or selection of the row before from deciding this
        // one. The view found earlier belongs to the old scene, so the field must be looked up and
        // centred again.
        restartScene();
        field = viewOf("m_1");
        camera->moveToCenter(field->x(), field->y());

        press(fieldMiddle());
        hold(c.heldSeconds);
        // Checked while the finger is still down, since it is the timer that lifts the object and
        // not the release.
        EXPECT_EQ(map->movingBlockView() == field, c.lifted);
        release(fieldMiddle());
        EXPECT_EQ(selected() == field, !c.lifted) << "a tap selects, a lift does not";
    }
}

TEST_F(MapTouch, MovingPastTheThresholdCancelsTheLongPressAndTheTouchPans) {
    // The threshold is 1 % of the 1280-pixel screen: a finger 12 pixels off is still pressing.
    struct Case {
        double dx;
        bool pressing;
    };
    // The limit is 12.8 pixels, so 13 is past it and 12 is not. The pan row has to come first: a
    // selection outlasts later touches, so after the tap row the field would still be selected and
    // the pan row would fail.
    for (const Case c : {Case{13, false}, Case{12, true}}) {
        SCOPED_TRACE(c.dx);
        const platform::Point from = fieldMiddle();
        const platform::Point to{from.x + c.dx, from.y};
        press(from);
        moveTo(to);
        release(to);
        EXPECT_EQ(selected() == field, c.pressing) << "a tap selects, a pan does not";

        // The same start point still lies on the field after a pan, because the single move that
        // passes the threshold does not yet shift the map.
        press(from);
        moveTo(to);
        hold(1.5);
        EXPECT_EQ(map->movingBlockView() == field, c.pressing) << "only a press still lifts";
        release(to);
    }
}

TEST_F(MapTouch, APanMovesTheCameraAndSelectsNothing) {
    const double mapX = map->x();
    const platform::Point from = fieldMiddle();
    press(from);
    // This move only turns the touch into a pan; the 40 pixels up to 53 are what the map follows.
    moveTo({from.x + 13, from.y});
    moveTo({from.x + 53, from.y});
    // Longer than the 1 s of an ordinary run, so a long press that was still pending would lift
    // the field here.
    hold(1.5);
    release({from.x + 53, from.y});
    EXPECT_EQ(map->x(), mapX + 40) << "the pan counts from where it passed the threshold";
    EXPECT_EQ(map->movingBlockView(), nullptr);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(hud.detailBarsClosed, 0);
}

TEST_F(MapTouch, WithMovingSwitchedOffAHeldFingerSelects) {
    map->useMovingBlockView = false;
    press(fieldMiddle());
    // The hold is well past the lifting time, so only the switch can keep the field in place.
    hold(1.5);
    EXPECT_EQ(map->movingBlockView(), nullptr);
    release(fieldMiddle());
    EXPECT_EQ(selected(), field);
}

TEST_F(MapTouch, APresetLiftsOnlyForTheAdministratorInADeveloperRun) {
    struct Case {
        bool developer, admin, lifted;
    };
    // All four combinations are listed, to show that neither flag is enough alone.
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "developer " << c.developer << ", admin " << c.admin);
        restartScene();
        const auto house = viewOf(MapPreset::HOUSE_KEY);
        ASSERT_NE(house, nullptr);
        camera->moveToCenter(house->x(), house->y());
        // Twenty units above the footprint's middle the point lies on the opaque wall of the
        // picture, so the touch means the house and not the ground.
        const platform::Point wall = onScreen(*house, footprintMiddle(*house).x, footprintMiddle(*house).y - 20);
        frame.developer = c.developer;
        me.setIsAdmin(c.admin);
        press(wall);
        hold(1.5);
        EXPECT_EQ(map->movingBlockView() == house, c.lifted);
        release(wall);
        EXPECT_EQ(selected() == house, !c.lifted) << "a press that lifts nothing ends as a tap";
        // The row that lifts leaves its moving panel open; it is closed here, and the check covers
        // rows that have none.
        if (auto panel = map->movingPanel()) panel->close();
    }
}

TEST_F(MapTouch, AnObjectOfAVisitedFarmNeverLifts) {
    // The map is given only a pointer to this local player. It is therefore cleared at the end of
    // the test, before the player goes out of scope.
    Player visited("p2");
    visited.reset(touchFarm());
    map->clear();
    map->show(&visited);
    const auto visitedField = viewOf("m_1");
    ASSERT_NE(visitedField, nullptr);
    camera->moveToCenter(visitedField->x(), visitedField->y());
    const platform::Point at = onScreen(*visitedField, footprintMiddle(*visitedField).x, footprintMiddle(*visitedField).y);
    press(at);
    // Long enough to lift an own field, so the owner of the farm is what makes the difference.
    hold(1.5);
    EXPECT_EQ(map->movingBlockView(), nullptr);
    release(at);
    map->clear();
}

// A tall building's picture is clear at its top corners: a touch there means whatever stands on
// the ground cell under the finger.
TEST_F(MapTouch, ATransparentCornerOfATallBuildingFallsThroughToTheGround) {
    const auto house = viewOf(MapPreset::HOUSE_KEY);
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->body(), nullptr);
    camera->moveToCenter(house->x(), house->y());
    const platform::Rectangle picture = house->body()->getBounds(nullptr);
    // Four pixels inside the picture's bounds: within its rectangle, yet on its transparent part.
    const platform::Point corner{picture.x + 4, picture.y + 4};
    const platform::Point wall = onScreen(*house, footprintMiddle(*house).x, footprintMiddle(*house).y - 20);
    // The corner goes from screen to map coordinates and then through the grid matrix to a cell.
    // The int conversion drops the fraction, so 12.7 becomes cell 12.
    const platform::Point cornerInMap = map->globalToLocal(corner);
    const platform::Point cornerCell = map->mapData().viewToGridMatrix().transformPoint(cornerInMap);
    const GridPoint behind{int(cornerCell.x), int(cornerCell.y)};
    // An occupant here would be selected by the first corner tap, and the fall-through to bare
    // ground could not be seen.
    ASSERT_EQ(map->mapGrid().getOccupant(behind.x, behind.y), nullptr) << "nothing stands behind the corner yet";

    tap(wall);
    EXPECT_EQ(selected(), house) << "the wall is opaque";

    openPanel();
    // Counted after the tap on the wall, so that only the corner tap can add to it.
    const int closed = hud.detailBarsClosed;
    tap(corner);
    EXPECT_EQ(selected(), house) << "nothing new is selected";
    EXPECT_EQ(map->panelContainer().numChildren(), 0) << "a tap on the ground closes the panels";
    EXPECT_EQ(hud.detailBarsClosed, closed + 1);

    // Fills exactly the cell under the corner, so the same tap now has something to find.
    const auto deco = placeBlock("7_1", behind.x, behind.y);
    tap(corner);
    EXPECT_EQ(selected(), deco) << "the view behind the corner is meant";
}

TEST_F(MapTouch, ATouchThatBeginsOnOneViewAndEndsOnAnotherSelectsNothing) {
    const auto neighbour = viewOf("m_2");
    ASSERT_NE(neighbour, nullptr);
    // Across the edge between the fields' cells (4, 11) and (5, 11), 11 pixels apart; the second
    // field's raised bed reaches a little over the edge.
    const platform::Point left = cellMiddle(4, 11);
    const platform::Point right = cellMiddle(5, 11);
    // Interpolates on the line between the two cell middles: 0 is the left one, 1 the right one,
    // and 0.5 the shared edge.
    auto between = [&](double t) { return platform::Point{left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t}; };
    const platform::Point from = between(0.3);
    const platform::Point to = between(0.5);
    // Guards the test's own premise: a longer way would be a pan, which also selects nothing, and
    // the checks below would then prove nothing about two views.
    ASSERT_LE((to - from).length(), 12);

    press(from);
    release(to);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(hud.detailBarsClosed, 1) << "the detail bar closes as on an empty tap";

    // Past the threshold on the way, the touch was a pan: nothing is selected or closed.
    press(from);
    moveTo({from.x, from.y + 40});
    release({from.x, from.y + 40});
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(hud.detailBarsClosed, 1);

    // The end point was measured with the field centred, so the camera goes back there before the
    // point is used again.
    camera->moveToCenter(field->x(), field->y());
    tap(to);
    EXPECT_EQ(selected(), neighbour) << "the end point lies on the neighbour";
}

TEST_F(MapTouch, AnEmptyTapClosesPanelsUnlessEmptyTouchIsOff) {
    const platform::Point ground = cellMiddle(20, 3);
    ASSERT_EQ(map->mapGrid().getOccupant(20, 3), nullptr);
    struct Case {
        bool useEmptyTouch;
        bool panelClosed;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.useEmptyTouch);
        map->useEmptyTouch = c.useEmptyTouch;
        const auto panel = openPanel();
        bool emptyTouchHeard = false;
        // The listener refers to a local of this round, so it must be removed before the round
        // ends.
        const auto listener = map->addEventListener(MultiTouchContainer::EMPTY_TOUCH,
                                                    [&](platform::Event&) { emptyTouchHeard = true; });
        const int ended = touchesEnded;
        tap(ground);
        EXPECT_EQ(emptyTouchHeard, c.useEmptyTouch) << "the scene stops the camera's empty touch when off";
        EXPECT_EQ(panel->parent() == nullptr, c.panelClosed);
        EXPECT_EQ(touchesEnded, ended + 1);
        map->removeEventListener(MultiTouchContainer::EMPTY_TOUCH, listener);
        // With empty touch off the panel is still open, and it would otherwise stay on the map.
        panel->removeFromParent(true);
    }
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(MapTouch, EveryTouchOutsideMoveModeEndsWithTheTouchEndedEventAtTheRoot) {
    tap(fieldMiddle());
    EXPECT_EQ(touchesEnded, 1) << "a tap on a view";
    press(cellMiddle(20, 3));
    moveTo({cellMiddle(20, 3).x + 60, cellMiddle(20, 3).y});
    release({cellMiddle(20, 3).x + 60, cellMiddle(20, 3).y});
    EXPECT_EQ(touchesEnded, 2) << "a pan";

    // From here a tap belongs to the moving of the field, so the count must stay where the pan
    // left it.
    map->startMoving(field);
    tap(cellMiddle(20, 3));
    EXPECT_EQ(touchesEnded, 2) << "not in move mode";
}

}  // namespace
}  // namespace orvo::test
