// The developers' map overlay: only in a developer run, its bar and its layers on the map, the
// drawings of the grid model, the scattered villagers, and everything taken away on closing.
#include <map>

#include "MapSceneTest.h"
#include "data/LockedArea.h"
#include "data/block/Npc.h"
#include "helper/RandomGenerator.h"
#include "map/MapBG.h"
#include "map/MapDebugContainer.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace orvo::test {
namespace {

// The starting farm on the scene, the scene as the frame's map.
class MapDebug : public MapSceneTest {
protected:
    // The overlay is opened through a static toggle that is handed no map, so the scene is put in
    // the frame here, and the farm is restored before the map is shown.
    void SetUp() override {
        MapSceneTest::SetUp();
        frame.map = map;
        restore("starting-farm.json");
        map->show(&me);
    }
    void TearDown() override {
        // A test may end with the overlay still open; it is removed while the frame still has its
        // map and before the base class takes the scene down.
        if (auto overlay = openOverlay()) overlay->removeFromParent(true);
        frame.map = nullptr;
        MapSceneTest::TearDown();
    }

    // Looks only among the root's direct children and gives null when the overlay is not there, so
    // the tests also use it to ask whether it is open.
    std::shared_ptr<MapDebugContainer> openOverlay() const {
        for (const auto& child : frame.root->children()) {
            if (auto overlay = std::dynamic_pointer_cast<MapDebugContainer>(child)) return overlay;
        }
        return nullptr;
    }
    // This toggles rather than opens: called while the overlay is up, it would close it and fail
    // the expectation. The developer flag stays set, so a later bare toggle in the same test
    // closes the overlay.
    std::shared_ptr<MapDebugContainer> open() {
        frame.developer = true;
        MapDebugContainer::toggleMapDebug();
        auto overlay = openOverlay();
        EXPECT_TRUE(overlay);
        return overlay;
    }
    // A finger on the button, as the developer presses it.
    void press(MapDebugContainer& overlay, const std::string& label) {
        for (const auto& button : overlay.buttons()) {
            if (button->text() != label) continue;
            // The bounds are taken in the stage's coordinates, which the injected touches use too,
            // so the scaling of the bar is already in them.
            const auto bounds = button->getBounds(frame.stage.get());
            const double x = bounds.x + bounds.width / 2;
            const double y = bounds.y + bounds.height / 2;
            frame.touches.injectTouch(1, platform::TouchPhase::Began, x, y);
            frame.touches.injectTouch(1, platform::TouchPhase::Ended, x, y);
            return;
        }
        ADD_FAILURE() << "no button " << label;
    }
    // Each quad is four vertices of its own, so a layer with 48 vertices holds 12 quads.
    static int quads(const platform::MeshBatch& layer) { return layer.numVertices() / 4; }
    // The colour of each quad by the cell its top corner stands on.
    std::map<std::pair<int, int>, std::uint32_t> colourByCell(const platform::MeshBatch& layer) const {
        std::map<std::pair<int, int>, std::uint32_t> colours;
        const auto& vertices = layer.vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const auto& corner = vertices[i];
            // The corner is the diamond's tip, shared with its neighbours, so the point is moved
            // one unit down into the diamond. The map's answer is one step too far on both axes,
            // which the next line takes back: the tip of (0, 0) reads as (1, 1) and is stored as
            // (0, 0).
            const GridPoint cell = map->mapData().toGridPoint(corner.x, corner.y + 1);
            // The channels are packed as 0xRRGGBB. If two quads start on the same cell, the later
            // one in the batch overwrites the earlier.
            colours[{cell.x - 1, cell.y - 1}] = std::uint32_t(corner.r) << 16 | std::uint32_t(corner.g) << 8 | corner.b;
        }
        return colours;
    }
};

TEST_F(MapDebug, OutsideADeveloperRunTheHomeKeyOpensNothing) {
    const auto children = map->numChildren();
    MapDebugContainer::toggleMapDebug();
    EXPECT_FALSE(openOverlay());
    EXPECT_EQ(map->numChildren(), children);
}

TEST_F(MapDebug, OpenedItShowsItsBarAndHiddenLayersOnTheMapAndClosingTakesThemAway) {
    // The ratio is set before opening because the overlay is expected to have taken it as its
    // scale. The button positions below stay unscaled, being in the overlay's own coordinates.
    frame.screenRatio = 1.5;
    const auto children = map->numChildren();
    const auto overlay = open();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->scaleX(), 1.5);
    const std::vector<std::string> labels = {"Grid", "AStar", "walkable", "unbuildable", "bg", "npc", "showLocked"};
    ASSERT_EQ(overlay->buttons().size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(overlay->buttons()[i]->text(), labels[i]);
        EXPECT_EQ(overlay->buttons()[i]->x(), 100.0 * double(i));
        EXPECT_EQ(overlay->buttons()[i]->y(), 0);
    }
    // The buttons and layers do not pair up: "bg" and "npc" have no layer in this list, and the
    // text holder has no button, since it shows together with the grid.
    const std::vector<std::shared_ptr<platform::DisplayObject>> layers = {
        overlay->gridLayer(), overlay->aStarLayer(), overlay->walkableLayer(), overlay->unbuildableLayer(),
        overlay->lockedLayer(), overlay->textHolder()};
    // Fatal on a mismatch, because the loop below indexes the map's children by this count.
    ASSERT_EQ(map->numChildren(), children + layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(map->children()[children + i], layers[i]) << "above what the map held, in order";
        EXPECT_FALSE(layers[i]->visible());
        EXPECT_FALSE(layers[i]->touchable());
    }

    // Something is drawn and villagers are scattered first, so that closing has more than empty
    // layers to clear away.
    press(*overlay, "Grid");
    press(*overlay, "npc");
    ASSERT_FALSE(overlay->dummyNpcViews().empty());
    // This is a weak pointer, so holding it does not keep the villager alive and its expiry below
    // shows that nobody else does either.
    const auto dummy = overlay->dummyNpcViews().front();
    MapDebugContainer::toggleMapDebug();
    EXPECT_FALSE(openOverlay());
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(map->numChildren(), children) << "its layers went with it";
    EXPECT_TRUE(dummy.expired()) << "and its villagers";

    const auto reopened = open();
    // The test still holds the closed overlay, so its address cannot have been reused and a
    // different pointer really means a new object.
    EXPECT_NE(reopened, overlay);
    EXPECT_EQ(map->numChildren(), children + layers.size()) << "one set of layers, not two";
}

TEST_F(MapDebug, TheGridIsACheckerboardWithRedAxesAndTheCoordinatesOfEveryEighthCell) {
    const auto overlay = open();
    press(*overlay, "Grid");
    ASSERT_TRUE(overlay->gridLayer()->visible());
    EXPECT_TRUE(overlay->textHolder()->visible());

    int evenCells = 0;
    for (int y = map->minGridY(); y < map->maxGridY(); ++y) {
        // The upper bounds are exclusive. Negative sums work as well: -3 % 2 is -1 in C++, which
        // is not 0, so the cell counts as odd.
        for (int x = map->minGridX(); x < map->maxGridX(); ++x) evenCells += (x + y) % 2 == 0;
    }
    const int columnBands = 6;  // -8, 8, 16, 24, 32, 40
    const int rowBands = 7;     // -16, -8, 8, 16, 24, 32, 40
    // Every eighth row and column adds one band quad, except at 0, where the axes show as red
    // cells of the checkerboard instead.
    EXPECT_EQ(quads(*overlay->gridLayer()), evenCells + columnBands + rowBands);
    const auto colours = colourByCell(*overlay->gridLayer());
    // These three cells have even sums and lie on an axis, so they are red; (3, 5) has the even
    // sum 8 but lies off both axes, so it is white.
    EXPECT_EQ(colours.at({0, 0}), 0xFF3300u);
    EXPECT_EQ(colours.at({0, 6}), 0xFF3300u);
    EXPECT_EQ(colours.at({-4, 0}), 0xFF3300u);
    EXPECT_EQ(colours.at({3, 5}), 0xFFFFFFu);
    EXPECT_FALSE(colours.count({3, 4})) << "odd sums stay bare";

    const auto& labels = overlay->textHolder()->children();
    // Labels stand at 0 too, unlike the bands: 6 + 1 columns times 7 + 1 rows gives 56.
    EXPECT_EQ(labels.size(), 7u * 8u);
    const platform::Point cell = map->mapData().toViewPoint(8, 16);
    // Without this flag the test would pass when no label reads "8,16", as the position checks
    // would simply never run.
    bool found = false;
    for (const auto& label : labels) {
        const auto* text = dynamic_cast<const platform::TextField*>(label.get());
        if (!text || text->text() != "8,16") continue;
        found = true;
        EXPECT_EQ(text->x(), cell.x - 50);
        EXPECT_EQ(text->y(), cell.y - 6);
    }
    EXPECT_TRUE(found);

    // A copy of the pointer keeps the label alive after the holder lets go of it, so its disposal
    // can still be asked about.
    const auto label = labels.front();
    press(*overlay, "Grid");
    EXPECT_FALSE(overlay->gridLayer()->visible());
    EXPECT_EQ(overlay->gridLayer()->numVertices(), 0);
    EXPECT_TRUE(overlay->textHolder()->children().empty());
    EXPECT_TRUE(label->isDisposed());
}

TEST_F(MapDebug, WalkableNodesAreReadAtEveryShowingAndTheNodeAndBuildLayersEmptyWhenHidden) {
    const auto overlay = open();
    // Counts at the moment of the call, so each comparison uses the flags of that moment and not a
    // number taken at the start.
    const auto walkableNodes = [this] {
        int count = 0;
        for (const AStarNode* node : map->mapGrid().aStarTree().getAll()) count += node->walkable();
        return count;
    };
    press(*overlay, "walkable");
    EXPECT_EQ(quads(*overlay->walkableLayer()), walkableNodes());
    press(*overlay, "walkable");
    EXPECT_FALSE(overlay->walkableLayer()->visible());
    EXPECT_EQ(overlay->walkableLayer()->numVertices(), 0);
    // The flags change while the layer is hidden; quads kept from the first showing would not
    // match the new count.
    map->mapGrid().setAreaWalkable(20, 20, 4, 4, false);
    press(*overlay, "walkable");
    EXPECT_EQ(quads(*overlay->walkableLayer()), walkableNodes()) << "the flags as they are now";

    press(*overlay, "AStar");
    EXPECT_EQ(quads(*overlay->aStarLayer()), int(map->mapGrid().aStarTree().getAll().size()));
    press(*overlay, "unbuildable");
    int unbuildable = 0;
    for (const AStarNode* node : map->mapGrid().aStarTree().getAll()) {
        // Only cells with a path node are counted, so an unbuildable cell without one is not
        // expected on the layer.
        unbuildable += !map->mapGrid().isBuildable(node->gridX(), node->gridY());
    }
    EXPECT_EQ(quads(*overlay->unbuildableLayer()), unbuildable);
    EXPECT_GT(unbuildable, 0) << "the home's yard and the roads at least";
    press(*overlay, "AStar");
    press(*overlay, "unbuildable");
    // Neither count can be negative, so a sum of 0 means both layers are empty.
    EXPECT_EQ(overlay->aStarLayer()->numVertices() + overlay->unbuildableLayer()->numVertices(), 0);
}

TEST_F(MapDebug, LockedAreasAreMarkedOnTheirCellsThatHavePathNodes) {
    const auto overlay = open();
    press(*overlay, "showLocked");
    int cells = 0;
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        const auto area = std::dynamic_pointer_cast<LockedArea>(preset->block());
        if (!area) continue;
        for (int y = preset->gridY(); y < preset->gridY() + area->h(); ++y) {
            // The pointer becomes 0 or 1, so cells of the area without a path node add nothing.
            // The area's far edges are exclusive.
            for (int x = preset->gridX(); x < preset->gridX() + area->w(); ++x) cells += bool(map->mapGrid().getAStarNode(x, y));
        }
    }
    // Keeps the comparison below from passing as 0 against 0.
    EXPECT_GT(cells, 0);
    EXPECT_EQ(quads(*overlay->lockedLayer()), cells);
    press(*overlay, "showLocked");
    EXPECT_EQ(overlay->lockedLayer()->numVertices(), 0);
}

// Every villager lands on the home house: standing there takes no cell from it.
TEST_F(MapDebug, ScatteredVillagersComeAndGoWithoutTakingTheirCells) {
    bool across = true;
    // The flag flips before it is read, so the first draw gives 12.5 / 58, the second 22.5 / 68,
    // and so on in turn. The test therefore relies on the draws coming in pairs, always in the
    // same order.
    RandomGenerator::setSource([&across] {
        across = !across;
        return across ? 22.5 / 68 : 12.5 / 58;  // cell (2, 2)
    });
    const auto home = map->mapGrid().getOccupant(2, 2);
    // With no house on the cell, the later comparisons could match null with null and prove
    // nothing.
    ASSERT_TRUE(home);
    // The farm may have villagers of its own, so the scattered ones are counted on top of this
    // number.
    const auto villagers = map->finder().getChildrenByClass<NpcView>().size();
    const auto overlay = open();
    press(*overlay, "npc");
    const auto npcs = DataManager::current().getAllDataAs<Npc>().size();
    ASSERT_EQ(overlay->dummyNpcViews().size(), npcs);
    EXPECT_EQ(map->finder().getChildrenByClass<NpcView>().size(), villagers + npcs);
    for (const auto& weak : overlay->dummyNpcViews()) {
        const auto view = weak.lock();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->gridX(), 2);
        EXPECT_EQ(view->gridY(), 2);
    }
    EXPECT_EQ(map->mapGrid().getOccupant(2, 2), home);

    press(*overlay, "npc");
    EXPECT_TRUE(overlay->dummyNpcViews().empty());
    EXPECT_EQ(map->finder().getChildrenByClass<NpcView>().size(), villagers);
    EXPECT_EQ(map->mapGrid().getOccupant(2, 2), home);
    // The source refers to a local variable of this test, so it is taken out before that variable
    // goes.
    RandomGenerator::setSource({});
}

// The villager walks to the map's cell of the lifted finger, and that cell is one step further
// down both axes than the diamond under the finger: the middle of the diamond of (8, 9) is (9, 10).
TEST_F(MapDebug, ABareGroundTapWalksTheTitleVillagerThereUntilTheOverlayCloses) {
    // The cells tapped below lie left of the map's origin: the map moves right to have them on screen.
    map->setX(640);
    const auto orvo = map->makeAndAdd(DataManager::current().getDataByKeyAs<Block>(Npc::ORVO_KEY), 4, 8, false);
    ASSERT_TRUE(dynamic_cast<NpcView*>(orvo.get()));
    ASSERT_TRUE(open());
    // The view point of a cell is the top of its diamond and the middle lies 25 below it. A failed
    // assertion in here ends only this lambda, not the test that calls it.
    const auto tapMiddleOf = [this](int x, int y) {
        const platform::Point top = map->mapData().toViewPoint(x, y);
        const platform::Point at = map->localToGlobal({top.x, top.y + 25});
        ASSERT_TRUE(at.x > 0 && at.x < frame.stage->stageWidth() && at.y > 0 && at.y < frame.stage->stageHeight())
            << "the finger is on the screen";
        // Checked before touching, since an object in front of the cell would take the tap and the
        // walk would fail for another reason.
        const platform::DisplayObject* touched = frame.stage->hitTest(at);
        ASSERT_TRUE(touched && (touched == &map->mapBG() || touched->parent() == &map->mapBG()))
            << "the finger lands on bare ground";
        frame.touches.injectTouch(1, platform::TouchPhase::Began, at.x, at.y);
        frame.touches.injectTouch(1, platform::TouchPhase::Ended, at.x, at.y);
        // Ten seconds in frames of 1/60, during which the villager can finish its walk before its
        // cell is read.
        for (int i = 0; i < 10 * 60; ++i) frame.advance(1.0 / 60);
    };
    tapMiddleOf(8, 9);
    EXPECT_EQ(orvo->gridX(), 9);
    EXPECT_EQ(orvo->gridY(), 10);
    MapDebugContainer::toggleMapDebug();
    tapMiddleOf(6, 9);
    // A tap still heard would have led to (7, 10), so the column is what tells the two outcomes
    // apart; the row is 10 either way.
    EXPECT_EQ(orvo->gridX(), 9) << "the closed overlay no longer listens";
    EXPECT_EQ(orvo->gridY(), 10);
}

}  // namespace
}  // namespace orvo::test
