// Move mode: lifting by a long press, dragging cell by cell with the dimming and the ok button's
// buildability, ok journalling the new cell and facing, cancel after a turn, a removal that lasts
// beyond a restart, presets and the game server, and the caller's own ok and cancel.
#include "MapTouchTest.h"
#include "data/meta/MapPreset.h"
#include "eventType/MapViewEventType.h"
#include "log/object/MapLog.h"
#include "manager/AssetHelperManager.h"
#include "map/IMapPresetAdmin.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/panel/MovingPanel.h"

namespace orvo::test {
namespace {

// Screen steps of one cell along the grid's axes.
const platform::Point ONE_CELL_X{50, 25};
// Steps add up on the screen: one along each axis gives (0, 50), straight down, and ONE_CELL_X *
// -3 gives (-150, -75), three columns back.
const platform::Point ONE_CELL_Y{-50, 25};

// The presets handed to the developer tools.
class RecordingPresetAdmin : public IMapPresetAdmin {
public:
    // Both overrides just record the preset they are given, so a test can count the calls that got
    // through; a test with several cases clears the lists between them.
    void updatePreset(const std::shared_ptr<MapPreset>& preset) override { updated.push_back(preset); }
    void removePreset(const std::shared_ptr<MapPreset>& preset) override { removed.push_back(preset); }
    std::vector<std::shared_ptr<MapPreset>> updated;
    std::vector<std::shared_ptr<MapPreset>> removed;
};

// Adds to the touch fixture what move mode needs: a lift by long press, the cells of a footprint
// as a list, the stored map records and a check that the mode has ended. A typical test lifts a
// view, drags it with the same finger, releases and then taps a button of the moving panel.
class MapMoveMode : public MapTouchTest {
protected:
    void SetUp() override {
        MapTouchTest::SetUp();
        // The listener goes on after the base SetUp, which has to have made the frame before its
        // root can be used.
        frame.root->addEventListener(MapView::TOUCH_ENDED, [this](platform::Event&) { ++touchesEnded; });
    }

    // Returns a reference into the store's log, so a value to be compared across a change must be
    // copied first. at() throws if there is no mapLog entry.
    const nlohmann::json& storedMapLog() const { return store->myLog()->at("mapLog"); }

    // Presses the view at its anchor until it lifts; the finger stays down.
    platform::Point liftByLongPress(const std::shared_ptr<BlockView>& view) {
        // The camera goes first, because the screen point worked out below depends on where the
        // map then stands.
        camera->moveToCenter(view->x(), view->y());
        // One cell is 25 high on the screen per step, so 12.5 * (w + h) is half the height of the
        // footprint's diamond: 87.5 for the 4 x 3 station, which is well inside it.
        const platform::Point at = onScreen(*view, 0, 12.5 * (view->w() + view->h()));
        press(at);
        // The finger rests long enough for the long press to fire. The pressed point is returned
        // because later moves and the release are measured from it.
        hold(1.0);
        return at;
    }

    // This name hides the base's function, so the call inside has to be qualified: unqualified, it
    // would find this overload, which takes no raw pointer.
    std::vector<GridPoint> cellsOf(const std::shared_ptr<BlockView>& view) { return MapSceneTest::cellsOf(view.get()); }

    // Lists the cells row by row: area(2, 17, 3, 4) starts (2, 17), (3, 17), (4, 17), (2, 18) and
    // ends at (4, 20), 12 cells. The tests compare vectors, so the order counts as well as the
    // cells.
    static std::vector<GridPoint> area(int x, int y, int w, int h) {
        std::vector<GridPoint> cells;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) cells.push_back({column, row});
        }
        return cells;
    }

    // Every view of the depth layers is touchable and opaque: move mode has ended.
    void expectAllViewsAtRest() {
        map->viewStack().forEachView([](BlockView& view) {
            EXPECT_TRUE(view.touchable()) << view.hasBlockKey();
            EXPECT_DOUBLE_EQ(view.alpha(), 1) << view.hasBlockKey();
        });
        EXPECT_EQ(map->movingBlockView(), nullptr);
        EXPECT_EQ(map->movingPanel(), nullptr);
        EXPECT_TRUE(hud.body->visible());
    }

    // Counted by the listener from SetUp. Googletest builds a new fixture for each test, so the
    // count starts at 0.
    int touchesEnded = 0;
};

TEST_F(MapMoveMode, ALongPressLiftsTheObjectAndTheSameFingerDragsItCellByCell) {
    const auto deco = viewOf("m_20");
    const auto station = viewOf("m_21");
    ASSERT_TRUE(deco && station);
    std::shared_ptr<BlockView> announced;
    // Registered before the lift, since the event is sent while the long press is handled. The
    // view is copied out only if the event's data really is a view pointer.
    map->addEventListener(MapViewEventType::START_DRAG, [&](platform::Event& event) {
        if (const auto* view = event.dataAs<std::shared_ptr<BlockView>>()) announced = *view;
    });

    const platform::Point at = liftByLongPress(deco);
    EXPECT_EQ(map->movingBlockView(), deco);
    EXPECT_EQ(announced, deco);
    EXPECT_FALSE(hud.body->visible()) << "the HUD hides";
    EXPECT_FALSE(station->touchable()) << "every other view is untouchable";
    EXPECT_TRUE(deco->touchable());
    EXPECT_EQ(map->mapGrid().getOccupant(8, 17), nullptr) << "the lifted view leaves its cell";
    const auto panel = map->movingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->okBtn()->enabled());

    // A shift of (20, 10) is less than half a cell, so the view stays in column 8. The next move
    // is again measured from the pressed point, not from here, and its full (50, 25) reaches
    // column 9.
    moveTo(at + ONE_CELL_X * 0.4);
    EXPECT_EQ(deco->gridX(), 8) << "within its cell the view stays";
    moveTo(at + ONE_CELL_X);
    EXPECT_EQ(deco->gridX(), 9);
    EXPECT_EQ(deco->gridY(), 17);
    // Layers are numbered by column plus row, and 9 + 17 = 26: a drag to another cell also moves
    // the view to the layer that cell is drawn in.
    EXPECT_EQ(map->viewStack().layerOf(*deco), map->viewStack().layer(26));
    EXPECT_DOUBLE_EQ(panel->x(), deco->x()) << "the panel follows";
    EXPECT_DOUBLE_EQ(panel->y(), deco->y() + MovingPanel::DROP_PER_SIZE);

    // Onto the station at (2..5, 16..18): it dims and ok may not be pressed.
    moveTo(at + ONE_CELL_X * -3);
    // 8 - 3 = 5 is the station's last column and row 17 is its middle row, so the two footprints
    // overlap in a single cell.
    EXPECT_EQ(deco->gridX(), 5);
    EXPECT_DOUBLE_EQ(station->alpha(), 0.5);
    EXPECT_FALSE(panel->okBtn()->enabled());
    // Back over free ground the overlap must be worked out anew: the station regains its opacity
    // and ok can be pressed again.
    moveTo(at);
    EXPECT_DOUBLE_EQ(station->alpha(), 1);
    EXPECT_TRUE(panel->okBtn()->enabled());
    EXPECT_EQ(map->mapGrid().getOccupant(8, 17), nullptr) << "dragging marks no cells";

    release(at);
    EXPECT_EQ(touchesEnded, 0) << "a touch in move mode ends without the event";
    // Lifting the finger does not end move mode, which is what lets the other tests release first
    // and tap the panel's buttons afterwards.
    EXPECT_EQ(map->movingBlockView(), deco);
}

TEST_F(MapMoveMode, ATouchBesideTheLiftedViewPansTheMap) {
    const auto deco = viewOf("m_20");
    release(liftByLongPress(deco));
    // Read after the lift, because the long press helper centres the camera on the object and so
    // may shift the map.
    const double mapX = map->x();
    const platform::Point ground = cellMiddle(20, 3);
    press(ground);
    moveTo(ground + platform::Point{20, 0});
    moveTo(ground + platform::Point{60, 0});
    release(ground + platform::Point{60, 0});
    // The finger travelled 60 but the map follows by 40: the first move of 20 starts the pan, and
    // the shift counts from there.
    EXPECT_EQ(map->x(), mapX + 40);
    EXPECT_EQ(deco->gridX(), 8);
    EXPECT_EQ(map->movingBlockView(), deco);
}

TEST_F(MapMoveMode, OkPlacesATurnedObjectOnItsNewCellsAndJournalsCellAndFacing) {
    // Journalling is set up before the move, so that the change made by ok reaches the store as
    // well as the records in memory.
    journalIntoStore();
    const auto station = viewOf("m_21");
    ASSERT_EQ(station->w(), 4);
    const platform::Point at = liftByLongPress(station);
    // One step along the row axis takes the station from (2, 16) to (2, 17). The turn comes later,
    // on the cell where it was dropped.
    moveTo(at + ONE_CELL_Y);
    release(at + ONE_CELL_Y);
    const auto panel = map->movingPanel();
    tapOn(*panel->flipBtn());
    EXPECT_EQ(station->w(), 3) << "the turn swaps the footprint";
    EXPECT_EQ(station->h(), 4);
    ASSERT_TRUE(panel->okBtn()->enabled());
    tapOn(*panel->okBtn());

    expectAllViewsAtRest();
    // Turned to 3 x 4 at (2, 17), it covers columns 2 to 4 and rows 17 to 20. Cell (5, 16),
    // checked next, belonged to the old 4 x 3 footprint and must have no occupant left.
    EXPECT_EQ(cellsOf(station), area(2, 17, 3, 4));
    EXPECT_EQ(map->mapGrid().getOccupant(5, 16), nullptr) << "the old cells are free";
    // The new cell and facing are checked twice: in the player's record and in the stored JSON,
    // where y is the row and d the facing.
    const auto record = me.mapLogger().findAs<MapLog>("m_21");
    EXPECT_EQ(record->gridX(), 2);
    EXPECT_EQ(record->gridY(), 17);
    EXPECT_EQ(record->dirX(), -1);
    EXPECT_EQ(storedMapLog().at("m_21").at("y"), 17);
    EXPECT_EQ(storedMapLog().at("m_21").at("d"), -1);
}

// The turn button wears the cancel picture, smaller; a turn mark over its face tells it from the
// cancel button, which keeps its cross.
TEST_F(MapMoveMode, TheTurnButtonCarriesATurnMarkTheCancelButtonDoesNot) {
    const auto mark = AssetHelperManager::current().mainAsset().getTexture(MovingPanel::FLIP_MARK_PICTURE);
    ASSERT_NE(mark, nullptr);
    const platform::Point at = liftByLongPress(viewOf("m_21"));
    release(at);
    const auto panel = map->movingPanel();
    ASSERT_NE(panel, nullptr);
    platform::Button& flip = *panel->flipBtn();
    platform::Button& cancel = *panel->stopBuyBlockBtn();
    // The child count is tested before the cast, so a button with no mark gives null and a
    // readable failure instead of a fetch from an empty container.
    const auto shown = flip.content().numChildren() == 1
                           ? std::dynamic_pointer_cast<platform::Image>(flip.content().getChildAt(0))
                           : nullptr;
    ASSERT_NE(shown, nullptr) << "the turn button shows no mark of its own";
    EXPECT_EQ(shown->texture(), mark);
    // Both rectangles are taken in the button's own coordinates, so its smaller scale does not
    // enter the comparison and a difference of up to 1 is allowed.
    const platform::Rectangle face = flip.getBounds(&flip);
    const platform::Rectangle over = shown->getBounds(&flip);
    EXPECT_NEAR(over.x + over.width / 2, face.x + face.width / 2, 1) << "the mark is centred on the face";
    EXPECT_NEAR(over.y + over.height / 2, face.y + face.height / 2, 1);
    EXPECT_EQ(cancel.content().numChildren(), 0);
    EXPECT_LT(flip.scaleX(), cancel.scaleX()) << "the turn button stays the smaller one";
}

TEST_F(MapMoveMode, CancelAfterATurnPutsTheObjectBackFacingAsItWasLifted) {
    journalIntoStore();
    // A copy, not a reference: a reference into the store would compare the entry with itself and
    // hide a change.
    const nlohmann::json storedBefore = storedMapLog().at("m_21");
    const auto station = viewOf("m_21");
    const platform::Point at = liftByLongPress(station);
    // Two columns to the right and a turn give cancel two things to undo, the cell and the facing.
    moveTo(at + ONE_CELL_X * 2);
    release(at + ONE_CELL_X * 2);
    const auto panel = map->movingPanel();
    tapOn(*panel->flipBtn());
    tapOn(*panel->stopBuyBlockBtn());

    expectAllViewsAtRest();
    EXPECT_EQ(station->dirX(), 1);
    EXPECT_EQ(station->gridX(), 2);
    EXPECT_EQ(station->gridY(), 16);
    EXPECT_EQ(cellsOf(station), area(2, 16, 4, 3));
    // The facing is kept in dirX and also shown by the body's horizontal scale; both have to
    // return, or the object would look turned while its record says it is not.
    EXPECT_DOUBLE_EQ(station->body()->scaleX(), station->bodyScale()) << "the body faces as before";
    EXPECT_EQ(me.mapLogger().findAs<MapLog>("m_21")->dirX(), 1);
    EXPECT_EQ(storedMapLog().at("m_21"), storedBefore) << "nothing is journalled";
}

// A removal takes the record out of the player's map records, so the object does not come back
// when the game starts again from its local store; its cells are free and walkable again.
TEST_F(MapMoveMode, ARemovalLastsAcrossARestartFromTheLocalStore) {
    // The two cases reach the remove button in different ways: m_20 offers it to an ordinary
    // player, m_21 only in a developer run, so the flag is set before the lift.
    struct Case {
        const char* key;
        bool developer;
    };
    for (const Case c : {Case{"m_20", false}, Case{"m_21", true}}) {
        SCOPED_TRACE(c.key);
        frame.developer = c.developer;
        journalIntoStore();
        const auto view = viewOf(c.key);
        // Copied while the view is still on the map, as the loops below visit these cells after it
        // has been removed. bottom() and right() lie one past the last cell.
        const GridRect footprint{view->gridX(), view->gridY(), view->w(), view->h()};
        release(liftByLongPress(view));
        const auto panel = map->movingPanel();
        ASSERT_TRUE(panel->removeBtn()->visible());
        tapOn(*panel->removeBtn());

        expectAllViewsAtRest();
        EXPECT_EQ(viewOf(c.key), nullptr);
        EXPECT_EQ(me.mapLogger().find(c.key), nullptr);
        EXPECT_FALSE(storedMapLog().contains(c.key));
        for (int y = footprint.y; y < footprint.bottom(); ++y) {
            for (int x = footprint.x; x < footprint.right(); ++x) {
                EXPECT_EQ(map->mapGrid().getOccupant(x, y), nullptr);
                EXPECT_TRUE(walkable(x, y)) << x << "," << y;
            }
        }

        Me restarted("p1");
        restarted.setLocalStore(store.get());
        // Saving is turned off before the log is read in, so that this second player leaves the
        // store as the first one wrote it.
        restarted.setSaveLocalStore(false);
        restarted.reset(*store->myLog());
        map->clear();
        map->show(&restarted);
        EXPECT_EQ(viewOf(c.key), nullptr) << "the removed object stays away";
        // Another object must still be there; otherwise an empty map would pass for a successful
        // removal.
        EXPECT_NE(viewOf("m_1"), nullptr);
        // The map was shown with a player that lives only until the end of this round, so it is
        // cleared and given the fixture's player again before that one is destroyed.
        map->clear();
        map->show(&me);
    }
}

TEST_F(MapMoveMode, RemoveIsOfferedForDecorationsFencesAndTilesOrInADeveloperRun) {
    struct Case {
        const char* key;
        bool developer;
        bool offered;
    };
    for (const Case c : {Case{"m_20", false, true}, Case{"m_1", false, false}, Case{"m_21", false, false},
                         Case{"m_1", true, true}}) {
        SCOPED_TRACE(testing::Message() << c.key << (c.developer ? " in a developer run" : ""));
        frame.developer = c.developer;
        map->startMoving(viewOf(c.key));
        EXPECT_EQ(map->movingPanel()->removeBtn()->visible(), c.offered);
        // Cancel ends move mode and leaves the object where it was, ready for the next case; m_1
        // is lifted twice.
        tapOn(*map->movingPanel()->stopBuyBlockBtn());
    }
}

TEST_F(MapMoveMode, OkIsEnabledOnlyOverABuildableFootprint) {
    const auto deco = viewOf("m_20");
    map->startMoving(deco);
    const auto panel = map->movingPanel();
    const auto station = viewOf("m_21");
    struct Case {
        const char* name;
        GridPoint cell;
        bool enabled;
    };
    // The last case puts the decoration on its own former cell. That counts as free because
    // lifting it took its footprint off the grid.
    const Case cases[] = {
        {"free grass", {20, 3}, true},         {"on the station", {3, 17}, false},
        {"on the main road", {-4, 20}, false}, {"in the home yard", {2, 3}, false},
        {"off the grid", {60, 60}, false},     {"on the far corner, which no layer draws", {48, 48}, false},
        {"back home", {8, 17}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the cell directly instead of dragging. This alone does not bring the panel up to
        // date, so stickAndResize follows to place it and decide anew about ok and the dimming.
        map->viewStack().addBlockViewGrid(deco, c.cell.x, c.cell.y);
        panel->stickAndResize();
        EXPECT_EQ(panel->okBtn()->enabled(), c.enabled);
        // Only the cell (3, 17) lies on the station's columns 2 to 5 and rows 16 to 18, so x == 3
        // is enough to pick the case that expects dimming.
        EXPECT_DOUBLE_EQ(station->alpha(), c.cell.x == 3 ? 0.5 : 1.0) << "only what lies under is dimmed";
    }
}

// At (20, 3) the 4 x 3 footprint ends at row 5, while the turned 3 x 4 one reaches row 6 over
// columns 20 to 22 and meets the block at (21, 6). No cell changes in between, so it is the turn
// itself that must renew the answer.
TEST_F(MapMoveMode, ATurnAsksAgainWhetherOkMayBePressed) {
    // The 4 x 3 station at (20, 3) leaves (21, 6) free; turned 3 x 4, it covers it.
    placeBlock("7_1", 21, 6);
    const auto station = viewOf("m_21");
    map->startMoving(station);
    map->viewStack().addBlockViewGrid(station, 20, 3);
    const auto panel = map->movingPanel();
    panel->stickAndResize();
    EXPECT_TRUE(panel->okBtn()->enabled());
    tapOn(*panel->flipBtn());
    EXPECT_FALSE(panel->okBtn()->enabled());
    tapOn(*panel->flipBtn());
    EXPECT_TRUE(panel->okBtn()->enabled()) << "turning twice faces the station as before";
    EXPECT_EQ(station->dirX(), 1);
}

TEST_F(MapMoveMode, PresetsChangeOnTheGameServerOnlyForTheAdministratorInADeveloperRun) {
    const auto admin = std::make_shared<RecordingPresetAdmin>();
    map->setPresetAdmin(admin);
    const auto preset = DataManager::current().getDataByKeyAs<MapPreset>(MapPreset::HOUSE_KEY);
    // The defined cell is saved first, because the case that reaches the server writes column 20
    // into this same preset.
    const GridPoint defined{preset->gridX(), preset->gridY()};
    struct Case {
        bool developer, isAdmin, reachesServer;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "developer " << c.developer << ", admin " << c.isAdmin);
        frame.developer = c.developer;
        me.setIsAdmin(c.isAdmin);
        // The recorder is shared by the four cases, so its lists are emptied or the counts would
        // add up.
        admin->updated.clear();
        admin->removed.clear();

        // Moved by the detail bar's move button, which any player may press.
        const auto house = viewOf(MapPreset::HOUSE_KEY);
        map->startMoving(house);
        map->viewStack().addBlockViewGrid(house, 20, 3);
        map->movingPanel()->stickAndResize();
        tapOn(*map->movingPanel()->okBtn());
        EXPECT_EQ(house->gridX(), 20) << "the map always changes";
        EXPECT_EQ(admin->updated.size(), c.reachesServer ? 1u : 0u);
        EXPECT_EQ(preset->gridX(), c.reachesServer ? 20 : defined.x) << "the definition changes with the server";

        map->startMoving(house);
        // The remove function is called directly, as the button is not offered for this house
        // outside a developer run. That way the administrator check is tried in the other cases
        // too.
        map->movingPanel()->removeFunc()();
        EXPECT_EQ(viewOf(MapPreset::HOUSE_KEY), nullptr);
        EXPECT_EQ(admin->removed.size(), c.reachesServer ? 1u : 0u);

        // Puts the definition back, then has the map rebuilt. Without this the removed house would
        // be missing, or stand at column 20, when the next case starts.
        preset->setGridX(defined.x);
        preset->setGridY(defined.y);
        map->clear();
        map->show(&me);
        ASSERT_NE(viewOf(MapPreset::HOUSE_KEY), nullptr) << "the preset stands at its defined cell again";
        EXPECT_EQ(viewOf(MapPreset::HOUSE_KEY)->gridX(), defined.x);
    }
}

// The game manager places a bought block with its own ok and cancel; the panel is closed and move
// mode over when they run. Placing sets no remove function: delete (offered in a developer run)
// then cancels, so no unbought block is left standing on the farm.
TEST_F(MapMoveMode, APlacedPreviewCallsTheCallersOkWithTheCellBelowItOrItsCancel) {
    const auto station = DataManager::current().getDataByKeyAs<Block>("30_1");
    enum class Press { Ok, Cancel, Remove };
    struct Case {
        const char* name;
        Press press;
    };
    for (const Case c : {Case{"ok", Press::Ok}, Case{"cancel", Press::Cancel}, Case{"delete", Press::Remove}}) {
        SCOPED_TRACE(c.name);
        const bool ok = c.press == Press::Ok;
        frame.developer = c.press == Press::Remove;
        const auto preview = map->makeAndAdd(station, 20, 3, false, false);
        // Stays empty unless the caller's ok runs, so the test can tell a call from a point that
        // merely happens to match.
        std::optional<platform::Point> okPoint;
        bool cancelled = false;
        // Set inside the callbacks, as it must tell the state at the moment they run: the moving
        // view has to be gone by then, not just after the tap.
        bool endedFirst = false;
        map->addMovingPanel(
            preview,
            [&](const platform::Point& point) {
                okPoint = point;
                endedFirst = map->movingBlockView() == nullptr;
            },
            [&] {
                cancelled = true;
                endedFirst = map->movingBlockView() == nullptr;
            });
        EXPECT_EQ(map->draggedBlockView(), preview) << "the touch under way drags the preview";
        const auto panel = map->movingPanel();
        ASSERT_TRUE(panel->okBtn()->enabled());
        ASSERT_EQ(panel->removeBtn()->visible(), c.press == Press::Remove);
        tapOn(ok ? *panel->okBtn() : c.press == Press::Cancel ? *panel->stopBuyBlockBtn() : *panel->removeBtn());
        EXPECT_TRUE(endedFirst);
        if (ok) {
            ASSERT_TRUE(okPoint.has_value());
            // The preview stands at row 3 and is three rows high, so the first row below it is 3 +
            // 3 = 6; the column stays 20.
            EXPECT_EQ(*okPoint, platform::Point(20, 6)) << "the cell below the footprint";
            EXPECT_EQ(preview->bottom(), nullptr) << "ok takes the footprint off";
        } else {
            // Delete arrives here as well: with no remove function set, it has to run the caller's
            // cancel.
            EXPECT_TRUE(cancelled);
        }
        expectAllViewsAtRest();
        // The view itself is left to the caller after ok and after cancel. It is taken off here so
        // that the next case finds the cells at (20, 3) free.
        map->removeBlockView(preview);
    }
}

}  // namespace
}  // namespace orvo::test
