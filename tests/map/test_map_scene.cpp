// The farm scene: building a farm, placing and removing views with their cells and walkability,
// walking steps, the panel layer and culling.
#include <algorithm>
#include <set>

#include "MapSceneTest.h"
#include "data/LockedArea.h"
#include "data/block/Animal.h"
#include "data/block/Deco.h"
#include "data/block/Factory.h"
#include "data/block/Fence.h"
#include "data/block/Tile.h"
#include "data/block/Train.h"
#include "eventType/MapViewEventType.h"
#include "log/object/BuildLog.h"
#include "log/object/MapLog.h"
#include "log/object/PresetLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FenceView.h"
#include "map/blockView/TileView.h"
#include "map/manager/MapFinder.h"
#include "net/LocalStoreManager.h"
#include "tests/support/WarningLog.h"
#include "toolkit/display/MultiTouchContainer.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/MovingPanel.h"

namespace orvo::test {
namespace {

// Gives the key of the first definition of a type, which spares the tests from naming one. Without
// such definitions the key is empty.
template <class T>
std::string firstKey() {
    const auto all = DataManager::current().getAllDataAs<T>();
    return all.empty() ? std::string() : all.front()->key();
}

// A view that counts its ticks.
class CountingView : public BlockView, public ITickable {
public:
    using BlockView::BlockView;
    // Counts each call, so a test can tell a tick given on joining from one given by the clock.
    void tick() override { ++ticks; }
    int ticks = 0;
};

// Counts the views whose hasBlock is a MapLog; the comparison adds 1 or 0. Views standing for
// something else, such as presets, stay out of the count, so it can be compared with the size of
// the player's map log.
std::size_t viewsWithRecord(MapView& map) {
    std::size_t count = 0;
    map.viewStack().forEachView([&count](BlockView& view) { count += std::dynamic_pointer_cast<MapLog>(view.hasBlock()) != nullptr; });
    return count;
}

using MapScene = MapSceneTest;

TEST_F(MapScene, APlayerWithoutIdGetsFencesPresetsAndNothingOfItsRecords) {
    restore("starting-farm.json");
    // The visitor is loaded with the same saved game as the player, so a count of zero comes from
    // the empty id and not from missing records.
    Player visitor("");
    visitor.reset(readSavedGame("starting-farm.json"));
    map->show(&visitor);
    EXPECT_EQ(viewsWithRecord(*map), 0u) << "no placed object of a player without an id";
    EXPECT_EQ(map->finder().getChildrenByClass<FenceView>().size(), 14u);
    EXPECT_NE(map->finder().getChildByHasBlockKey(MapPreset::HOUSE_KEY), nullptr) << "presets show";

    map->clear();
    map->show(&me);
    EXPECT_EQ(viewsWithRecord(*map), me.mapLogger().size()) << "every map record of the signed-in player";
}

TEST_F(MapScene, DefaultFencesStandOnTheOddRowsAndCloseTheirPathCells) {
    map->show(&me);
    std::set<int> rows;
    for (const auto& fence : map->finder().getChildrenByClass<FenceView>()) {
        EXPECT_EQ(fence->gridX(), -1);
        rows.insert(fence->gridY());
    }
    // The odd rows from 1 to 31 are sixteen; without 5 and 7 they are fourteen, the number of
    // fences the test above expects.
    EXPECT_EQ(rows, (std::set<int>{1, 3, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}));
    for (int y = 1; y <= 32; ++y) {
        SCOPED_TRACE(y);
        // Each fence row accounts for two path rows: the fence at 3 for 3 and 4, the one at 9 for
        // 9 and 10. The missing fences at 5 and 7 leave rows 5 to 8 open.
        const bool open = y >= 5 && y <= 8;
        EXPECT_EQ(walkable(-2, y), open);
        EXPECT_EQ(walkable(-1, y), open);
    }
}

TEST_F(MapScene, PresetRecordsDecideWhatShowsAndPresetsScaleTheirBodies) {
    const auto presets = DataManager::current().getAllDataAs<MapPreset>();
    const auto house = std::dynamic_pointer_cast<MapPreset>(DataManager::current().getDataByKey(MapPreset::HOUSE_KEY));
    const auto silo = std::dynamic_pointer_cast<MapPreset>(DataManager::current().getDataByKey(MapPreset::SILO_KEY));
    ASSERT_TRUE(house && silo);
    me.presetLogger().add(std::make_shared<PresetLog>(silo->key(), 0));
    const double scale = house->scaleX();
    const int facing = house->dirX();
    house->setScaleX(1.2);
    house->setDirX(-1);
    map->show(&me);
    // The definition is shared through the DataManager, so the old scale and facing go back as
    // soon as the farm is built. Doing it before the assertions matters, since a failed one would
    // leave the test with the changed values in place for later tests.
    house->setScaleX(scale);
    house->setDirX(facing);

    EXPECT_EQ(map->finder().getChildByHasBlockKey(silo->key()), nullptr) << "a preset recorded with ava 0 stays off";
    const auto houseView = map->finder().getChildByHasBlockKey(house->key());
    ASSERT_NE(houseView, nullptr) << "a preset without a record shows";
    ASSERT_NE(houseView->body(), nullptr);
    // The facing -1 times the scale 1.2 gives -1.2 across, while the height keeps plain 1.2.
    EXPECT_DOUBLE_EQ(houseView->body()->scaleX(), -1.2);
    EXPECT_DOUBLE_EQ(houseView->body()->scaleY(), 1.2);
    EXPECT_EQ(houseView->dirX(), 1) << "a preset's facing mirrors the body, not the footprint";
}

TEST_F(MapScene, SitesGetTheConstructionViewAndItsProgressPanel) {
    restore("starting-farm.json");
    me.buildLogger().add(BuildLog::make(0, 600, firstKey<Factory>(), 20, 20, 5));
    map->show(&me);
    const auto site = map->finder().getChildByHasBlockKey(BuildLog::siteKey(20, 20));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->blockKey(), "") << "the site is a definition of its own";
    EXPECT_EQ(site->w(), 3);
    EXPECT_EQ(site->h(), 3);
    // Asserted because the next line reads child 0, and because a single panel shows that the
    // saved farm adds none of its own.
    ASSERT_EQ(map->panelContainer().numChildren(), 1);
    const auto panel = std::dynamic_pointer_cast<BuildProgressPanel>(map->panelContainer().getChildAt(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->blockView(), site);
    EXPECT_EQ(panel->x(), site->x());
    EXPECT_EQ(panel->y(), site->y());
}

TEST_F(MapScene, TheWalkableRowIsOpenWhateverWasPlacedOnIt) {
    // The factory's 3 x 3 cells run from -4 to -2 across and from -3 to -1 down, so its closed
    // inside reaches the row -1 at x -3 and -2. It is placed before the farm is shown, and the row
    // must be open afterwards.
    placeBlock(firstKey<Factory>(), -4, -3);
    map->show(&me);
    for (int x = -10; x <= 4; ++x) EXPECT_TRUE(walkable(x, -1)) << x;
}

TEST_F(MapScene, OccupancyFollowsTheFlagNotTheDefinition) {
    const auto train = Train::make();
    // The case only means something while the train's definition says it doesn't occupy. The flag
    // given to addBlockView then decides alone: true claims the cells, and false leaves a factory
    // without any.
    ASSERT_FALSE(train->isOccupying());
    const auto marked = BlockManager::current().makeByBlock(train);
    map->addBlockView(marked, 10, 10, true);
    EXPECT_EQ(cellsOf(marked.get()).size(), 8u) << "2 x 4 cells although the train does not occupy";
    const auto unmarked = placeBlock(firstKey<Factory>(), 20, 20, false);
    EXPECT_TRUE(cellsOf(unmarked.get()).empty());
}

TEST_F(MapScene, RemovalFreesExactlyTheCellsItsViewStillHolds) {
    const std::string factoryKey = firstKey<Factory>();
    // A 2 x 3 definition turned: its footprint is 3 x 2.
    auto wide = std::make_shared<Block>(0, std::string(), 1, 1, 0, 2, 3, 1, 1, std::string("house_1"));
    auto view = BlockManager::current().makeByBlock(wide);
    // The view is turned before it is added, because the footprint is claimed on adding. Turned,
    // the block covers x 10 to 12 and y 10 to 11.
    view->setDirX(-1);
    map->addBlockView(view, 10, 10);
    const std::vector<GridPoint> footprint = cellsOf(view.get());
    EXPECT_EQ(footprint.size(), 6u);
    for (const GridPoint& cell : footprint) {
        EXPECT_TRUE(cell.x >= 10 && cell.x < 13 && cell.y >= 10 && cell.y < 12) << cell.x << "," << cell.y;
    }

    // A second view takes over one of the cells; removing the first leaves it to the second.
    const auto second = placeBlock(factoryKey, 12, 11);
    map->removeBlockView(view);
    EXPECT_EQ(map->mapGrid().getOccupant(12, 11), second);
    EXPECT_FALSE(map->mapGrid().isOccupied(10, 10));
    EXPECT_FALSE(map->mapGrid().isOccupied(11, 11));
    EXPECT_EQ(cellsOf(second.get()).size(), 9u);
}

TEST_F(MapScene, AWalkerThatMovedOnFreesItsOwnCellsNotTheOnesItStandsOn) {
    const auto animal = std::dynamic_pointer_cast<AnimalView>(placeBlock(firstKey<Animal>(), 5, 5));
    ASSERT_NE(animal, nullptr);
    const auto neighbour = placeBlock(firstKey<Deco>(), 8, 8);
    const platform::Point to = map->mapData().toViewPoint(8, 8);
    // A step has two halves: the view is moved, then the event tells the scene the new cell and
    // point.
    animal->setPosition(to.x, to.y);
    animal->dispatchEventWith(MapViewEventType::BLOCKVIEW_MOVE, true,
                              MapViewEventType::BlockViewMove{8, 8, int(to.x), int(to.y)});
    // By now gridX no longer names the cell claimed on placing, so a removal that went by gridX
    // would free the neighbour's cell and leave (5, 5) taken.
    ASSERT_EQ(animal->gridX(), 8);
    map->removeBlockView(animal);
    EXPECT_FALSE(map->mapGrid().isOccupied(5, 5)) << "the cell it was placed on";
    EXPECT_EQ(map->mapGrid().getOccupant(8, 8), neighbour) << "the cell it walked onto keeps its own occupant";
}

TEST_F(MapScene, RemovalOpensTheFootprintButWhatOthersStillBlock) {
    const std::string factoryKey = firstKey<Factory>();
    // The first factory closes cells 11 and 12 in both directions, the second 12 and 13. Once the
    // first is gone, (12, 12) is the one cell of its inside that must stay closed. (12, 11) lies
    // on the second's open back edge.
    const auto first = placeBlock(factoryKey, 10, 10);
    EXPECT_FALSE(walkable(11, 11));
    EXPECT_FALSE(walkable(12, 12));
    const auto second = placeBlock(factoryKey, 11, 11);
    map->removeBlockView(first);
    EXPECT_TRUE(walkable(11, 11)) << "only the first blocked it";
    EXPECT_TRUE(walkable(12, 11));
    EXPECT_FALSE(walkable(12, 12)) << "the second blocks it still";
    EXPECT_FALSE(walkable(13, 13));

    map->show(&me);
    // The factory's inside covers x -2 and -1 at rows 11 and 12, which are also path cells closed
    // by the fence at row 11. Removing the factory may open only what it closed itself.
    const auto besideFence = placeBlock(factoryKey, -3, 10);
    map->removeBlockView(besideFence);
    EXPECT_FALSE(walkable(-2, 11)) << "the fence line's own path cells stay closed";
}

TEST_F(MapScene, AnAnimalLeavesItsCellsWalkableAFactoryClosesItsInside) {
    placeBlock(firstKey<Animal>(), 4, 4);
    EXPECT_TRUE(walkable(4, 4));
    EXPECT_TRUE(walkable(5, 5));
    // The first row and column of the footprint are the back edges, so of the cells 20 to 22 only
    // 21 and 22 are closed in both directions.
    placeBlock(firstKey<Factory>(), 20, 20);
    EXPECT_TRUE(walkable(20, 20)) << "the back edges stay open";
    EXPECT_FALSE(walkable(21, 21));
    EXPECT_FALSE(walkable(22, 22));
}

TEST_F(MapScene, AViewJoinsTheClockAndIsTickedAtOnceOnlyWhenAsked) {
    auto later = std::make_shared<CountingView>(nullptr);
    auto now = std::make_shared<CountingView>(nullptr);
    // The last two arguments are the occupying flag and the wish for a tick at once. Both views
    // join the clock, and only the second is ticked while being added.
    map->addBlockView(later, 1, 20, true, false);
    map->addBlockView(now, 2, 20, true, true);
    EXPECT_EQ(later->ticks, 0);
    EXPECT_EQ(now->ticks, 1);
    SuperManager::ticker().tick();
    EXPECT_EQ(later->ticks, 1);
    map->removeBlockView(later);
    SuperManager::ticker().tick();
    EXPECT_EQ(later->ticks, 1) << "a removed view is off the clock";
}

TEST_F(MapScene, PanelsKeepTheirScreenSizeAndHidingSparesProgressAndMovingPanels) {
    frame.screenRatio = 1.5;
    map->setScale(0.5);
    const auto view = placeBlock(firstKey<Factory>(), 10, 10);
    auto tapPanel = std::make_shared<BlockViewPanel>(view);
    map->showBuildProgressPanel(view);
    auto moving = std::make_shared<MovingPanel>(view, [](const platform::Point&) {});
    map->panelContainer().addChild(moving);
    map->addPanel(tapPanel);
    // Panels undo the map's zoom: the screen ratio 1.5 divided by the map scale 0.5 gives 3, so
    // they look equally large at every zoom.
    for (const auto& panel : map->panelContainer().children()) EXPECT_DOUBLE_EQ(panel->scaleX(), 3);
    EXPECT_EQ(tapPanel->x(), view->x());
    EXPECT_EQ(tapPanel->y(), view->y());

    map->hidePanels();
    // Of the three panels only the tap panel goes, and it is disposed as well as taken off. The
    // two left keep their order, so the progress panel is child 0 and the moving one child 1.
    ASSERT_EQ(map->panelContainer().numChildren(), 2);
    EXPECT_TRUE(tapPanel->isDisposed());
    EXPECT_NE(std::dynamic_pointer_cast<BuildProgressPanel>(map->panelContainer().getChildAt(0)), nullptr);
    EXPECT_EQ(map->panelContainer().getChildAt(1), moving);

    map->removeBlockView(view);
    EXPECT_EQ(map->panelContainer().numChildren(), 0) << "a view's panels go with it";
    // No panel is left at this point; the call has to cope with an empty layer.
    map->resizeAndStickAllPanels();
}

TEST_F(MapScene, CullingHidesOffScreenViewsButNotWalkersNorWhatItsOwnerHid) {
    const auto near = placeBlock(firstKey<Factory>(), 2, 2);
    const auto far = placeBlock(firstKey<Factory>(), 40, 0);
    const auto walker = placeBlock(firstKey<Animal>(), 0, 40);
    const auto hidden = placeBlock(firstKey<Deco>(), 3, 6);
    // Hidden before the first culling pass, so the test can tell the owner's visible flag from the
    // culled flag, which the passes set on their own.
    hidden->setVisible(false);
    map->setPosition(400, 100);
    // A drag of the map starts a culling pass. The second half of the test gets its pass from
    // resizeAll instead.
    map->dispatchEventWith(MultiTouchContainer::SINGLE_TOUCH_MOVING);
    EXPECT_FALSE(near->culled());
    EXPECT_TRUE(far->culled());
    EXPECT_FALSE(walker->culled()) << "walkers move between passes";
    EXPECT_FALSE(hidden->visible()) << "culling never shows a view hidden for its own reasons";
    EXPECT_FALSE(hidden->culled());

    // The shift by 2000 and 1000 brings the far factory onto the screen and pushes the near one
    // off, so both directions of the change are covered.
    map->setPosition(400 - 2000, 100 - 1000);
    map->resizeAll();
    EXPECT_FALSE(far->culled()) << "back on the screen";
    EXPECT_TRUE(near->culled());
    EXPECT_FALSE(hidden->visible());
}

TEST_F(MapScene, AFarmShownTwiceLooksTheSameAndTilesOfTheFarmBeforeGo) {
    restore("starting-farm.json");
    map->show(&me);
    auto tile = std::make_shared<Tile>();
    tile->setW(1);
    tile->setH(1);
    tile->setHelperType(5);
    tile->setAssetHelperKey(5);
    tile->setAssetName("grass");
    const auto tileView = BlockManager::current().makeByBlock(tile);
    map->addBlockView(tileView, 20, 20);
    // The tile hangs in its own container and not in the view stack, which is why the number of
    // views below can be compared with a showing that has no tile.
    ASSERT_EQ(tileView->parent(), &map->tileContainer());
    const std::size_t views = map->viewStack().getAllChildren().size();
    std::size_t blockedNodes = 0;
    // Counts the closed path nodes, each adding 1. The same count after the second showing must
    // match: a larger one would mean that clear left closed cells behind.
    for (const AStarNode* node : map->mapGrid().aStarTree().getAll()) blockedNodes += !node->walkable();

    map->clear();
    EXPECT_TRUE(map->viewStack().getAllChildren().empty());
    EXPECT_EQ(tileView->parent(), &map->tileContainer()) << "clear keeps the tile layer";
    map->show(&me);
    EXPECT_EQ(map->tileContainer().numChildren(), 0) << "the next farm takes the tiles off";
    EXPECT_EQ(map->viewStack().getAllChildren().size(), views);
    std::size_t blockedAgain = 0;
    for (const AStarNode* node : map->mapGrid().aStarTree().getAll()) blockedAgain += !node->walkable();
    EXPECT_EQ(blockedAgain, blockedNodes) << "no walls are left behind by the first showing";
}

TEST_F(MapScene, AWalkingStepMovesViewAndRecordAndWritesTheRecordIntoTheStore) {
    // The process id in the name keeps test runs at the same time apart, and the folder is emptied
    // first in case an earlier run left one behind.
    const auto storeDir = std::filesystem::temp_directory_path() / ("farm-map-step-" + std::to_string(::getpid()));
    std::filesystem::remove_all(storeDir);
    {
        // The store lives in this inner block, so it is destroyed before its folder is removed at
        // the end.
        LocalStoreManager store("orvo", storeDir);
        store.setMyID("p1");
        me.setLocalStore(&store);
        me.setSaveLocalStore(true);
        nlohmann::json saved = readSavedGame("starting-farm.json");
        saved["mapLog"]["m_90"] = {{"b", firstKey<Animal>()}, {"x", 3}, {"y", 3}, {"a", 1}, {"d", 1}};
        me.reset(saved);
        // The store is given the same records the player was just reset to, so the later check of
        // m_90 finds an entry that began at 3, 3 and can only read 4, 7 through the step.
        store.addAllLog(me.toJSON());
        map->show(&me);
        const auto animal = map->finder().getChildByHasBlockKey("m_90");
        ASSERT_NE(animal, nullptr);
        bool heardAbove = false;
        // The step is sent as a bubbling event, so this listener at the root would hear it unless
        // the scene stopped it on the way.
        frame.root->addEventListener(MapViewEventType::BLOCKVIEW_MOVE, [&](platform::Event&) { heardAbove = true; });

        const platform::Point to = map->mapData().toViewPoint(4, 7);
        animal->setPosition(to.x, to.y);
        animal->dispatchEventWith(MapViewEventType::BLOCKVIEW_MOVE, true,
                                  MapViewEventType::BlockViewMove{4, 7, int(to.x), int(to.y)});
        EXPECT_FALSE(heardAbove) << "the scene stops the step";
        EXPECT_EQ(animal->gridX(), 4);
        EXPECT_EQ(animal->gridY(), 7);
        // The layer in the stack is the sum of column and row, here 4 + 7 = 11, so a step has to
        // move the view to another layer as well as to another place.
        EXPECT_EQ(map->viewStack().layerOf(*animal), map->viewStack().layer(11));
        const auto record = me.mapLogger().findAs<MapLog>("m_90");
        EXPECT_EQ(record->gridX(), 4);
        EXPECT_EQ(record->gridY(), 7);
        ASSERT_NE(store.myLog(), nullptr);
        EXPECT_EQ(store.myLog()->at("mapLog").at("m_90").at("x"), 4);
        EXPECT_EQ(store.myLog()->at("mapLog").at("m_90").at("y"), 7);

        map->removeBlockView(animal);
        // The view still sends its step after removal, but the scene no longer listens to it. The
        // record must keep its column 4 and not take the 9.
        animal->dispatchEventWith(MapViewEventType::BLOCKVIEW_MOVE, true, MapViewEventType::BlockViewMove{9, 9, 0, 450});
        EXPECT_EQ(record->gridX(), 4) << "a step of a removed view reaches nothing";
        // The player holds a plain pointer to the store, so saving is switched off and the pointer
        // cleared before the block ends and the store is gone.
        me.setSaveLocalStore(false);
        me.setLocalStore(nullptr);
    }
    std::filesystem::remove_all(storeDir);
}

TEST_F(MapScene, ALockedAreaRemovedLeavesItsLandBuildable) {
    const auto area = DataManager::current().getAllDataAs<LockedArea>().front();
    // The land is closed by hand first, so the final check proves that removing the view opened
    // all 8 x 8 cells, and not that they had been open from the start.
    map->mapGrid().setAreaBuildable(20, 20, 8, 8, false);
    const auto view = BlockManager::current().makeByBlock(area);
    map->addBlockView(view, 20, 20);
    map->removeBlockView(view);
    EXPECT_TRUE(map->mapGrid().isBuildableArea(20, 20, 8, 8));
}

// Saved records and definition rows come from outside: a facing beyond 1 or -1 turns the body without
// stretching it; a record far off the farm and a definition larger than the whole grid are left off
// the map with a line in the log, their records kept.
TEST_F(MapScene, RecordsAndDefinitionsOutOfBoundsAreReadByTheirSignOrLeftOffTheMap) {
    const auto deco = std::dynamic_pointer_cast<Deco>(DataManager::current().getDataByKey("7_2"));
    ASSERT_NE(deco, nullptr);
    nlohmann::json saved = readSavedGame("starting-farm.json");
    saved["mapLog"]["m_70"] = {{"b", "7_1"}, {"x", 20}, {"y", 20}, {"a", 1}, {"d", 2}};
    saved["mapLog"]["m_71"] = {{"b", "7_1"}, {"x", 22}, {"y", 20}, {"a", 1}, {"d", -3}};
    // This is the largest 32-bit int: adding even a width of 1 to such a position overflows, so
    // the bounds have to be checked without that sum.
    saved["mapLog"]["m_72"] = {{"b", "7_1"}, {"x", 2147483647}, {"y", 2147483647}, {"a", 1}, {"d", 1}};
    saved["mapLog"]["m_73"] = {{"b", "7_2"}, {"x", 20}, {"y", 25}, {"a", 1}, {"d", 1}};
    const int w = deco->w();
    const int h = deco->h();
    deco->setW(3000);
    deco->setH(3000);
    // Created before the reset and the showing, so that lines logged by either are caught.
    WarningLog log;
    me.reset(saved);
    map->show(&me);
    // The definition is shared, so its own size returns right after the showing and ahead of the
    // assertions that could end the test.
    deco->setW(w);
    deco->setH(h);

    for (const auto& [key, facing] : {std::pair{"m_70", 1}, std::pair{"m_71", -1}}) {
        SCOPED_TRACE(key);
        const auto view = map->finder().getChildByHasBlockKey(key);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->dirX(), facing);
        ASSERT_NE(view->body(), nullptr);
        // Only the sign of the saved facing counts: 2 is read as 1 and -3 as -1, so both scales
        // keep the same size.
        EXPECT_DOUBLE_EQ(view->body()->scaleX(), facing * view->body()->scaleY()) << "turned, not stretched";
        EXPECT_TRUE(log.contains(key));
    }
    for (const char* key : {"m_72", "m_73"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(map->finder().getChildByHasBlockKey(key), nullptr);
        EXPECT_NE(me.mapLogger().find(key), nullptr) << "the record is kept";
        EXPECT_TRUE(log.contains(key));
    }
    // From its corner at (20, 25) a block of 3000 x 3000 would cover (40, 40), so this cell shows
    // whether any of it was claimed or closed.
    EXPECT_FALSE(map->mapGrid().isOccupied(40, 40)) << "the oversized block claims no cell";
    EXPECT_TRUE(walkable(40, 40));
}

}  // namespace
}  // namespace orvo::test
