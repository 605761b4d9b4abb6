/*
 * Runs the farm scene: it builds the layers, fills them with views made from presets and saved
 * records, and turns touches into selection, dragging or closed panels. start() must come first,
 * since it creates the grid, the layers and the touch tracking that the rest relies on; show()
 * then builds a player's farm and clear() takes the views off the depth layers. Views are placed
 * through addBlockView and leave through removeBlockView, which keep the view stack, the occupancy
 * table, the walkable nodes and the ticker in step. blockedAreas_ remembers what each obstacle
 * blocks, so that freeing one can lay its neighbours again. A touch is resolved to a view when it
 * begins and again when it ends, and MoveMode takes over while a view is being moved. Trucks,
 * pets, villagers, the train and the salesman are handed to MapArrivals.
 */
#include "map/MapView.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "astar/AStarTree.h"
#include "data/DataManager.h"
#include "data/block/Animal.h"
#include "data/block/Fence.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/Salesman.h"
#include "data/block/ShopGuest.h"
#include "data/block/Tile.h"
#include "data/block/Train.h"
#include "data/block/Truck.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/Player.h"
#include "log/object/AnimalLog.h"
#include "log/object/BuildLog.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/GarageLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/StationLog.h"
#include "manager/UIManager.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapBG.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "map/MapViewHelper.h"
#include "map/MoveMode.h"
#include "map/OtherMapViewHelper.h"
#include "map/dragContainer/DragContainer.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/CoopView.h"
#include "map/blockView/FactoryView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/IHasCommander.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/blockView/StationView.h"
#include "map/blockView/TrainView.h"
#include "map/manager/BlockManager.h"
#include "map/manager/MapArrivals.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "eventType/MapViewEventType.h"
#include "eventType/TruckEventType.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/HitTestHelper.h"
#include "toolkit/display/LongPress.h"
#include "toolkit/display/MultiTouchContainer.h"
#include "toolkit/display/TouchManager.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/panel/MovingPanel.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/SkipBuildPanel.h"
#include "ui/panel/SowPanel.h"

namespace orvo {
namespace {

constexpr int DEFAULT_FENCE_ROWS[] = {1, 3, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31};
// Beside each fence the path cells of its own row and the next, in its column and the one left of it.
constexpr GridPoint FENCE_SIDE_NODES[] = {{-2, 0}, {-2, 1}, {-1, 0}, {-1, 1}};
constexpr double DIMMED_ALPHA = 0.5;

// Walkers go over their cells; everything else stands in the way.
bool walks(const Block* block) {
    // A null block fails all the casts, so a view without a block counts as an obstacle.
    return dynamic_cast<const Npc*>(block) || dynamic_cast<const Animal*>(block) ||
           dynamic_cast<const ShopGuest*>(block) || dynamic_cast<const Truck*>(block) ||
           dynamic_cast<const Train*>(block) || dynamic_cast<const Pet*>(block) ||
           dynamic_cast<const Salesman*>(block);
}

// Right and bottom edges are exclusive: an area over columns 0 and 1 and another starting at
// column 2 touch but do not overlap.
bool overlaps(const GridRect& a, const GridRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The cells whose walkability a footprint's change may touch: its own and, for a thin one, the
// column or row its cut links lead to.
GridRect reachOf(const GridRect& area) { return {area.x - 1, area.y - 1, area.width + 2, area.height + 2}; }

GridRect footprintAt(const BlockView& view, int gridX, int gridY) { return {gridX, gridY, view.w(), view.h()}; }

template <class Record>
std::shared_ptr<Record> recordOf(KeyLogger& logger, const std::string& key) {
    return logger.findAs<Record>(key);
}

}  // namespace

// Null both without a game frame and when the frame's map is of another class, so callers have to
// test the result.
MapView* MapView::ofGameFrame() {
    return SuperManager::hasGameFrame() ? dynamic_cast<MapView*>(SuperManager::gameFrame().mapView()) : nullptr;
}

MapView::MapView(bool verbose)
    : verbose_(verbose), arrivals_(std::make_unique<MapArrivals>(*this)), salesman_(Salesman::make()) {}

MapView::~MapView() = default;

// Before start() there is no map data and the four bounds read 0.
int MapView::minGridX() const { return mapData_ ? mapData_->minGridX() : 0; }
int MapView::maxGridX() const { return mapData_ ? mapData_->maxGridX() : 0; }
int MapView::minGridY() const { return mapData_ ? mapData_->minGridY() : 0; }
int MapView::maxGridY() const { return mapData_ ? mapData_->maxGridY() : 0; }

// ---- Starting ----

void MapView::start(const MapData& mapData) {
    if (started()) {
        platform::logWarning("the farm scene starts once; a second start is ignored");
        return;
    }
    useEmptyTouch = true;
    mapData_ = std::make_unique<MapData>(mapData);
    mapGrid_ = std::make_unique<MapGrid>(mapData);
    buildLayers(mapData);
    shopGuestManager_ = std::make_unique<ShopGuestManager>(*this);
    mapBG_->start();
    drawRoads(mapData);
    useMovingBlockView = true;
    useSelectBlockView = true;
    mapViewHelper_ = std::make_unique<MapViewHelper>(*this);
    otherMapViewHelper_ = std::make_unique<OtherMapViewHelper>(*this);
    startTouch();
    listenToOwnEvents();
    startWalkers();
}

// Ground, tiles and the depth-sorted views share contentHolder_, added from the back to the front.
// The panels get a container of their own beside it, so they are outside the display branch that
// the touch tracker listens on.
void MapView::buildLayers(const MapData& mapData) {
    contentHolder_ = std::make_shared<platform::Sprite>();
    addChild(contentHolder_);
    mapBG_ = std::make_shared<MapBG>(mapData);
    contentHolder_->addChild(mapBG_);
    tileContainer_ = std::make_shared<platform::Sprite>();
    contentHolder_->addChild(tileContainer_);
    viewStack_ = std::make_shared<BlockViewContainerStack>(mapData.minGridZ(), mapData.maxGridZ(),
                                                           mapData.gridToViewMatrix(), mapData.viewToGridMatrix());
    contentHolder_->addChild(viewStack_);
    // The finder works on this very stack by reference, so the stack has to exist first and must
    // not be replaced afterwards.
    finder_ = std::make_unique<MapFinder>(*viewStack_);
    panelContainer_ = std::make_shared<ContainerBase>();
    addChild(panelContainer_);
}

// The roads are marked on a scratch tree twice the grid's bounds: the ground draws them and the
// grid forbids building on them.
void MapView::drawRoads(const MapData& mapData) {
    AStarTree roads(mapData.minGridX() * 2, mapData.minGridY() * 2, mapData.maxGridX() * 2, mapData.maxGridY() * 2);
    // Walkable means road in this tree. The flags are cleared before the roads are applied, or
    // cells without a road would be drawn and closed to building as well.
    roads.clearWalkable();
    mapData.applyRoad(roads);
    mapBG_->drawTileWithTexture(ROAD_TEXTURE, roads, 1, 1);
    mapGrid_->markFromAStarGrid(roads, false);
    // Both readers are done with the scratch tree by now; the walkers' own tree in mapGrid_ was
    // never touched by the road marks.
    roads.destroy();
}

// The tracker lets every touch through to the camera container above the scene. It is owned by
// the scene and drops its listener with it, so its callbacks never outlive the scene; so does the
// long-press timer, which it cancels when it goes. The move that passes the drag threshold counts
// as a move: it cancels the long press and, in move mode, already drags.
void MapView::startTouch() {
    touchManager_ = std::make_unique<TouchManager>(
        contentHolder_, -1, [this](platform::TouchEvent& event) { onTouchBegan(event); },
        [this](platform::TouchEvent& event) { onTouchMoved(event); },
        [this](platform::TouchEvent& event) { onTouchEnded(event); },
        [this](platform::TouchEvent& event) { onTouchMoved(event); });
    touchManager_->setUseStopImmediatePropagation(false);
    moveMode_ = std::make_unique<MoveMode>(*this);
    // Without a game frame there is no juggler to run the timer, so tapTimer_ stays null and the
    // touch handlers test it before use.
    if (SuperManager::hasGameFrame()) {
        IGameFrame& frame = SuperManager::gameFrame();
        tapTimer_ = std::make_unique<LongPress>(frame.juggler(), frame.isDeveloperRun(), [this] { onLongPress(); });
    }
}

// Listeners on the scene itself live and die with it.
void MapView::listenToOwnEvents() {
    addEventListener(MultiTouchContainer::EMPTY_TOUCH, [this](platform::Event& event) { onEmptyTouch(event); });
    addEventListener(MultiTouchContainer::SINGLE_TOUCH_MOVING, [this](platform::Event&) { hideOutsideBlockViews(); });
    addEventListener(MapViewEventType::BLOCKVIEW_MOVE, [this](platform::Event& event) { onBlockViewMove(event); });
}

// ---- Building a farm ----

void MapView::show(Player* player) {
    if (!started()) {
        platform::logError("the farm scene shows no farm before it is started");
        return;
    }
    player_ = player;
    setTouchable(true);
    removeTileViews();
    addDefaultFences();
    if (player_) {
        addMapPresets();
        // A player without an id still gets the presets, but nothing that comes from saved
        // records.
        if (!player_->objectId().empty()) {
            addMapLogs();
            addBuildLogs();
            // resetLogs finds most of its views through the ticker, where addBlockView registers
            // them, so it has to follow the placing of the map and construction records.
            resetLogs();
            addTruckView();
            addPets();
            addNpcs();
        }
    }
    // Placing obstacles switches nodes off, so the walkable row is opened after the placements
    // above; done earlier, an object standing over it would close it again.
    applyWalkableMapNodes();
    shopGuestManager_->start(player_);
    addTrainView();
}

void MapView::clear(bool /*dispose*/) {
    if (!started()) return;
    // Back to front: the first layer first.
    std::vector<std::shared_ptr<BlockView>> views = viewStack_->getAllChildren();
    std::reverse(views.begin(), views.end());
    for (const auto& view : views) removeBlockView(view);
    closeDragOverlays();
    // The player is dropped only after the removals, so the removed() hooks run while the scene
    // still has its player.
    player_ = nullptr;
    shopGuestManager_->start(nullptr);
}

// Touch is switched off even on a scene that has not started; panels and overlays exist only after
// the start. show() switches touch on again.
void MapView::pause() {
    setTouchable(false);
    if (!started()) return;
    hidePanels();
    closeDragOverlays();
}

void MapView::closeDragOverlays() {
    // The loop runs over a copy of the child list, because closing an overlay may take it out of
    // the scene.
    const auto children = this->children();
    for (const auto& child : children) {
        if (const auto overlay = std::dynamic_pointer_cast<DragContainer>(child)) overlay->close();
    }
}

// Tiles survive clear(); the next farm takes them off so that none shows twice or on another farm.
void MapView::removeTileViews() {
    // The tiles are collected first, since removing one changes the child list that the first loop
    // walks.
    std::vector<std::shared_ptr<BlockView>> tiles;
    for (const auto& child : tileContainer_->children()) {
        if (auto tile = std::dynamic_pointer_cast<BlockView>(child)) tiles.push_back(std::move(tile));
    }
    for (const auto& tile : tiles) removeBlockView(tile);
}

void MapView::addDefaultFences() {
    const auto fence = DataManager::current().getData<Fence>(DEFAULT_FENCE_ID);
    if (!fence) diagnose("no fence " + std::to_string(DEFAULT_FENCE_ID) + ": the fence line has no pictures");
    for (int row : DEFAULT_FENCE_ROWS) {
        // Without the fence definition only the pictures are missing: the cells beside the line
        // are still blocked below, so walkers meet the same barrier.
        if (fence) addBlockView(BlockManager::current().makeByBlock(fence), DEFAULT_FENCE_X, row, true);
        // Row 1 blocks rows 1 and 2, row 3 blocks rows 3 and 4, and the next fence is at row 9.
        // Rows 5 to 8 therefore stay open as a gap in the line.
        for (const GridPoint& side : FENCE_SIDE_NODES) {
            const GridPoint cell{side.x, row + side.y};
            if (AStarNode* node = mapGrid_->getAStarNode(cell.x, cell.y)) node->setWalkable(false);
            // This runs again for every farm shown, so the list takes a cell only once;
            // unblockArea uses it to close these cells again after freeing an area.
            if (std::find(sceneBlockedNodes_.begin(), sceneBlockedNodes_.end(), cell) == sceneBlockedNodes_.end()) {
                sceneBlockedNodes_.push_back(cell);
            }
        }
    }
}

void MapView::addMapPresets() {
    if (!player_) return;
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        const auto record = player_->presetLogger().findAs<PresetLog>(preset->key());
        // Only a record that says 0 hides a preset. A preset the player has no record of is shown.
        if (record && record->ava() == 0) continue;
        auto view = BlockManager::current().makeByHasBlock(preset);
        if (!view) {
            diagnose("preset " + preset->key() + " has no view; the farm is built without it");
            continue;
        }
        addBlockView(view, preset->gridX(), preset->gridY(), true);
        // A row without a scale or a facing gives them as not-a-number and 0: they read as 1.
        const double scale = std::isnan(preset->scaleX()) ? 1.0 : preset->scaleX();
        const int facing = preset->dirX() < 0 ? -1 : 1;
        // The body scale is set first and the mirrored scale after it, straight on the body. A
        // scale of 0.5 with a negative dirX gives -0.5 across and 0.5 down, so the picture flips
        // sideways and keeps its height.
        view->setBodyScale(scale);
        if (const auto& body = view->body()) {
            body->setScaleX(scale * facing);
            body->setScaleY(scale);
        }
    }
}

void MapView::addMapLogs() {
    for (const auto& mapLog : player_->mapLogger().allAs<MapLog>()) {
        auto view = BlockManager::current().makeByHasBlock(mapLog);
        if (!view) {
            diagnose("map record " + mapLog->key() + " of " + mapLog->blockKey() + " has no view; it is skipped");
            continue;
        }
        // The anchor comes from the saved record, so addBlockView may still refuse it; the loop
        // goes on with the next record either way.
        addBlockView(view, mapLog->gridX(), mapLog->gridY(), true);
    }
}

void MapView::addBuildLogs() {
    for (const auto& buildLog : player_->buildLogger().allAs<BuildLog>()) {
        auto view = BlockManager::current().makeByHasBlock(buildLog);
        if (!view) {
            diagnose("construction " + buildLog->key() + " has no site view; it is skipped");
            continue;
        }
        addBlockView(view, buildLog->gridX(), buildLog->gridY(), true);
        // addBlockView can leave the site off the map, and a progress panel needs a placed view to
        // stand at. Panels of earlier sites survive this call, because hidePanels spares them.
        if (isOnMap(*view)) showBuildProgressPanel(view);
    }
}

void MapView::resetLogs() {
    if (!player_) return;
    Player& shown = *player_;
    for (const Ticker::Slot& slot : SuperManager::ticker().tickables()) {
        // A slot holds its object weakly. An expired one locks to null, and the cast below then
        // skips it along with tickables that are not block views.
        const auto tickable = slot.tickable.lock();
        if (auto* view = dynamic_cast<BlockView*>(tickable.get())) resetLog(*view);
    }
    // Ginseng fields are not ticked by the clock; they get their record and show its stage here.
    for (const auto& field : finder_->getChildrenByClass<GinsengFieldView>()) {
        if (!field->hasBlock()) continue;
        field->setGinsengLog(recordOf<GinsengLog>(shown.ginsengLogger(), field->hasBlockKey()));
        field->tick();
    }
}

// Hands a view the record that belongs to its kind, found under the key of the placed object. The
// first matching class wins, and views of other classes are left as they are. A new kind of view
// with a record of its own needs a branch here, and one the ticker does not hold also needs a pass
// in resetLogs.
void MapView::resetLog(BlockView& view) {
    if (!player_ || !view.hasBlock()) return;
    Player& shown = *player_;
    const std::string key = view.hasBlockKey();
    if (auto* animal = dynamic_cast<AnimalView*>(&view)) {
        animal->setAnimalLog(recordOf<AnimalLog>(shown.animalLogger(), key));
    } else if (auto* factory = dynamic_cast<FactoryView*>(&view)) {
        factory->setFactoryLog(recordOf<FactoryLog>(shown.factoryLogger(), key));
    } else if (auto* field = dynamic_cast<FieldView*>(&view)) {
        field->setFieldLog(recordOf<FieldLog>(shown.fieldLogger(), key));
    } else if (auto* tree = dynamic_cast<FruitTreeView*>(&view)) {
        tree->setFruitTreeLog(recordOf<FruitTreeLog>(shown.fruitTreeLogger(), key));
    } else if (auto* garage = dynamic_cast<GarageView*>(&view)) {
        garage->setGarageLog(recordOf<GarageLog>(shown.garageLogger(), key));
    } else if (auto* station = dynamic_cast<StationView*>(&view)) {
        station->setStationLog(recordOf<StationLog>(shown.stationLogger(), key));
    } else if (auto* petHouse = dynamic_cast<PetHouseView*>(&view)) {
        petHouse->setPetLog(recordOf<PetLog>(shown.petLogger(), key));
    } else if (auto* coop = dynamic_cast<CoopView*>(&view)) {
        // One co-op record per kind of co-op building, under the definition's key.
        coop->setCoopLog(recordOf<CoopLog>(shown.coopLogger(), view.blockKey()));
    }
}

void MapView::applyWalkableMapNodes() {
    // From now on unblockArea also opens the row again whenever it frees an area near it.
    walkableRowApplied_ = true;
    setWalkableRow({WALKABLE_ROW_FIRST_X, WALKABLE_ROW_Y, WALKABLE_ROW_LAST_X - WALKABLE_ROW_FIRST_X + 1, 1});
}

// The rectangle limits which part of the row is opened: show() passes the whole row, unblockArea
// only the surroundings of a freed area. Cells without a node are skipped.
void MapView::setWalkableRow(const GridRect& within) {
    for (int x = WALKABLE_ROW_FIRST_X; x <= WALKABLE_ROW_LAST_X; ++x) {
        if (!within.contains(x, WALKABLE_ROW_Y)) continue;
        if (AStarNode* node = mapGrid_->getAStarNode(x, WALKABLE_ROW_Y)) node->setWalkable(true);
    }
}

// ---- Placement ----

std::shared_ptr<BlockView> MapView::makeAndAdd(const std::shared_ptr<Block>& block, int gridX, int gridY,
                                               bool useMarkGrid, bool useTick) {
    auto view = BlockManager::current().makeByBlock(block);
    addBlockView(view, gridX, gridY, useMarkGrid, useTick);
    // The view is returned even when addBlockView refused to place it, so a non-null result does
    // not prove that it is on the map.
    return view;
}

std::shared_ptr<BlockView> MapView::makeAndAdd(const std::shared_ptr<IHasBlock>& hasBlock, int gridX, int gridY,
                                               bool useMarkGrid, bool useTick) {
    auto view = BlockManager::current().makeByHasBlock(hasBlock);
    addBlockView(view, gridX, gridY, useMarkGrid, useTick);
    return view;
}

// Places a view or moves a placed one: the old footprint is released, the cell and position are
// set, the view joins its layer, and the new footprint is laid. isOccupying decides only whether
// touches and building find the view in the occupancy table; an obstacle blocks walkers in both
// cases. A view that is refused by fitsTheScene keeps its former place and marks.
void MapView::addBlockView(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY, bool isOccupying,
                           bool useTick) {
    if (!blockView || !started()) return;
    if (!fitsTheScene(*blockView, gridX, gridY)) return;
    // Has to come before the new footprint is laid, or the old cells would stay occupied and
    // blocked after a move. It works from remembered areas, not from the view's current cell.
    releaseFootprint(*blockView);
    blockView->setGridX(gridX);
    blockView->setGridY(gridY);
    const platform::Point point = mapData_->toViewPoint(gridX, gridY);
    blockView->setPosition(point.x, point.y);
    const GridRect footprint = footprintAt(*blockView, gridX, gridY);
    // Tiles lie flat under everything in the stack: they need no depth layer and never block
    // walkers.
    if (std::dynamic_pointer_cast<Tile>(blockView->block())) {
        tileContainer_->addChild(blockView);
    } else {
        viewStack_->add(blockView, gridX, gridY);
        // Beyond the last depth layer a view stands on no layer, so it is not on the map: it marks
        // no cell and is not ticked (a mark would outlive it, as nothing removes a view nowhere).
        if (!viewStack_->layerOf(*blockView)) {
            diagnose("the view of " + blockView->hasBlockKey() + " at (" + std::to_string(gridX) + ", " +
                     std::to_string(gridY) + ") lies beyond the map's depth layers; it is not shown");
            return;
        }
        if (!walks(blockView->block().get())) {
            mapGrid_->setAreaWalkable(footprint.x, footprint.y, footprint.width, footprint.height, false);
            // The area is stored as it was laid, so the release undoes exactly these cells even if
            // the view's cell or size has changed by then.
            blockedAreas_[blockView.get()] = footprint;
        }
    }
    if (isOccupying) {
        mapGrid_->setAreaOccupant(footprint.x, footprint.y, footprint.width, footprint.height, blockView);
        blockView->setOccupiedArea(footprint);
    }
    // The hook runs once the view has its parent, position and footprint; the ticker gets the view
    // only after that.
    blockView->added();
    if (auto tickable = std::dynamic_pointer_cast<ITickable>(blockView)) SuperManager::ticker().add(tickable, useTick);
}

// Cells and sizes come from saved records and definition tables: a view anchored far beyond the
// scene's reach (twice the grid's bounds, as far as the roads go) or larger than the whole grid is
// a corrupt record or row, and is left off the map with a line in the log.
bool MapView::fitsTheScene(const BlockView& blockView, int gridX, int gridY) const {
    // The bounds are doubled in 64 bits, so the limits cannot overflow. With columns from -10 to
    // 30, anchors from -20 to 60 are accepted, and a width may be anything from 0 to 41.
    const auto within = [](std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; };
    const bool anchored = within(gridX, 2 * std::int64_t(minGridX()), 2 * std::int64_t(maxGridX())) &&
                          within(gridY, 2 * std::int64_t(minGridY()), 2 * std::int64_t(maxGridY()));
    const bool sized = within(blockView.w(), 0, std::int64_t(maxGridX()) - minGridX() + 1) &&
                       within(blockView.h(), 0, std::int64_t(maxGridY()) - minGridY() + 1);
    if (anchored && sized) return true;
    platform::logWarning("map: the view of " + blockView.blockKey() + " (record " + blockView.hasBlockKey() + ") at (" +
                         std::to_string(gridX) + ", " + std::to_string(gridY) + ") with " + std::to_string(blockView.w()) +
                         " x " + std::to_string(blockView.h()) + " cells lies outside the farm; it is not placed");
    return false;
}

// Undoes addBlockView. The view leaves the ticker first, so it gets no more ticks from there, then
// gives back its cells and its panels, and leaves the display list last. removed() therefore still
// runs while the view has its parent.
void MapView::removeBlockView(const std::shared_ptr<BlockView>& blockView) {
    if (!blockView || !started()) return;
    if (auto* tickable = dynamic_cast<ITickable*>(blockView.get())) SuperManager::ticker().remove(tickable);
    releaseFootprint(*blockView);
    // Taking a locked area off opens its land: the cells of its rectangle inside the grid become
    // buildable, whatever they were marked before.
    if (dynamic_cast<LockedAreaBlockView*>(blockView.get())) {
        mapGrid_->setAreaBuildable(blockView->gridX(), blockView->gridY(), blockView->w(), blockView->h(), true);
    }
    closePanelsOf(*blockView);
    blockView->removed();
    blockView->removeFromParent(true);
}

// Occupancy and walkability are released separately, since a view may have either one, both or
// none. Both marks are forgotten on release, so a second call does nothing.
void MapView::releaseFootprint(BlockView& blockView) {
    if (const auto& area = blockView.occupiedArea()) {
        mapGrid_->clearAreaOccupant(*area, &blockView);
        blockView.setOccupiedArea(std::nullopt);
    }
    const auto blocked = blockedAreas_.find(&blockView);
    if (blocked == blockedAreas_.end()) return;
    // The area is copied out because erasing ends the entry. The erase has to precede unblockArea,
    // which would otherwise find this view among the obstacles and block its cells again.
    const GridRect area = blocked->second;
    blockedAreas_.erase(blocked);
    unblockArea(area);
}

// Walkability is not counted per node: freeing an area restores it whole, and every block that
// reaches into it (another object's footprint, the fence line, the walkable row) is laid again.
void MapView::unblockArea(const GridRect& area) {
    mapGrid_->setAreaWalkable(area.x, area.y, area.width, area.height, true);
    // A freed 2 x 2 area at (5, 5) has the reach of columns and rows 4 to 7. Laying a block again
    // that was not affected changes nothing, so the reach may be generous but must not be too
    // small.
    const GridRect reach = reachOf(area);
    for (const auto& [view, other] : blockedAreas_) {
        if (overlaps(reachOf(other), reach)) mapGrid_->setAreaWalkable(other.x, other.y, other.width, other.height, false);
    }
    for (const GridPoint& cell : sceneBlockedNodes_) {
        if (!reach.contains(cell.x, cell.y)) continue;
        if (AStarNode* node = mapGrid_->getAStarNode(cell.x, cell.y)) node->setWalkable(false);
    }
    // The row comes last and so wins over obstacles standing on it, in the same order as in
    // show().
    if (walkableRowApplied_) setWalkableRow(reach);
}

void MapView::setChildrenTouchable(bool value) {
    if (!started()) return;
    viewStack_->setChildrenTouchable(value);
    // Whatever the value, the containers themselves are set touchable, so a switched-off container
    // cannot keep touches from the views and panels inside it.
    contentHolder_->setTouchable(true);
    viewStack_->setTouchable(true);
    viewStack_->setLayerTouchable(true);
    panelContainer_->setTouchable(true);
}

// Writes a new cell and facing into the object's own record. A null object, or one that has no
// grid position, is left alone and nothing is announced.
void MapView::updateHasBlockGridPosition(const std::shared_ptr<IHasBlock>& hasBlock, int gridX, int gridY, int dirX) {
    auto* position = dynamic_cast<IHasGridPosition*>(hasBlock.get());
    if (!position) return;
    position->setGridX(gridX);
    position->setGridY(gridY);
    position->setDirX(dirX);
    // The logger that holds this very record announces it again, which writes it into the local
    // store's image (another player's farm has no journal, so nothing is written for it).
    if (player_) player_->addAgain(std::dynamic_pointer_cast<Log>(hasBlock));
}

void MapView::onBlockViewMove(platform::Event& event) {
    // The scene is the one that handles a step, so the event goes no further, even when the checks
    // below drop it.
    event.stopImmediatePropagation();
    const auto* step = event.dataAs<MapViewEventType::BlockViewMove>();
    auto* target = dynamic_cast<BlockView*>(event.target());
    if (!step || !target || !isOnMap(*target)) return;
    const auto view = std::static_pointer_cast<BlockView>(target->shared_from_this());
    // A step moves the view within the depth stack, then updates its cell and its record. It lays
    // no footprint; that is the work of addBlockView.
    viewStack_->moveInStack(view, step->toX, step->toY);
    view->setGridX(step->toGridX);
    view->setGridY(step->toGridY);
    updateHasBlockGridPosition(view->hasBlock(), step->toGridX, step->toGridY, view->dirX());
}

// On the map means standing on a depth layer. A tile lies in tileContainer_ and does not count.
// The stack is used unchecked, so the scene must have started.
bool MapView::isOnMap(const BlockView& blockView) const {
    return !blockView.isDisposed() && viewStack_->layerOf(blockView) != nullptr;
}

// ---- Culling and scale ----

void MapView::hideOutsideBlockViews() {
    const platform::Stage* onStage = stage();
    if (!started() || !onStage) return;
    // Both screen corners are turned into scene coordinates. With the scene at (-200, -100),
    // scaled by 2, an 800 x 600 stage runs from (100, 50) to (500, 350), a 400 x 300 rectangle.
    // The minimum and the absolute value keep it valid if the corners come out swapped.
    const platform::Point topLeft = globalToLocal({0, 0});
    const platform::Point bottomRight = globalToLocal({double(onStage->stageWidth()), double(onStage->stageHeight())});
    const platform::Rectangle screen(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                                     std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y));
    viewStack_->forEachView([this, &screen](BlockView& view) {
        // Walkers move between two runs of this method, so one hidden while off screen could walk
        // into sight and stay invisible. They are therefore always drawn.
        if (dynamic_cast<IHasCommander*>(&view)) {
            view.setCulled(false);
            return;
        }
        // The bounds are asked for in the scene's coordinates, the same ones as the screen
        // rectangle.
        view.setCulled(view.getBounds(this).intersection(screen).isEmpty());
    });
}

void MapView::resize() { resizeAndStickAllPanels(); }

void MapView::resizeAll() {
    resize();
    hideOutsideBlockViews();
}

// ---- Panel layer ----

double MapView::screenRatio() const { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().ratio() : 1.0; }

void MapView::addPanel(const std::shared_ptr<Panel>& panel) {
    if (!panel || !started()) return;
    // A new panel replaces the open ones, apart from the two kinds hidePanels spares. Sizing
    // follows the adding, as it covers only panels that are already in the container.
    hidePanels();
    panelContainer_->addChild(panel);
    resizeAndStickAllPanels();
}

void MapView::hidePanels() {
    // A copy of the list, since the loop takes children out of the container.
    const auto panels = panelContainer_->children();
    for (const auto& child : panels) {
        if (std::dynamic_pointer_cast<BuildProgressPanel>(child) || std::dynamic_pointer_cast<MovingPanel>(child)) continue;
        child->removeFromParent(true);
    }
}

void MapView::resizeAndStickAllPanels() {
    if (!started() || scaleX() == 0) return;
    // Cancels the scene's zoom so that panels keep their size on screen: at zoom 2 and screen
    // ratio 1.5 the scale is 1 / 2 * 1.5 = 0.75, which shows as 1.5. A zoom of 0 was turned away
    // above because of the division.
    const double scale = 1 / scaleX() * screenRatio();
    const auto panels = panelContainer_->children();
    for (const auto& child : panels) {
        child->setScale(scale);
        const auto panel = std::dynamic_pointer_cast<BlockViewPanel>(child);
        if (!panel) continue;
        // Panels share the views' coordinates, so the view's position is used unchanged. A panel
        // whose view is gone keeps its last place but is still scaled.
        if (const auto view = panel->blockView()) panel->setPosition(view->x(), view->y());
    }
    // The moving panel places itself, and only while it is really in this container.
    if (movingPanel_ && movingPanel_->parent() == panelContainer_.get()) movingPanel_->stickAndResize();
}

// Makes no exception by kind, unlike hidePanels: a BlockViewPanel that belongs to the view goes
// with it, so none is left pointing at a removed object.
void MapView::closePanelsOf(const BlockView& blockView) {
    const auto panels = panelContainer_->children();
    for (const auto& child : panels) {
        const auto panel = std::dynamic_pointer_cast<BlockViewPanel>(child);
        if (!panel || !panel->isFor(&blockView)) continue;
        // The scene's handle is dropped with the panel, or later resizes would go on asking about
        // a closed one.
        if (panel == movingPanel_) movingPanel_.reset();
        panel->removeFromParent(true);
    }
}

void MapView::showBuildProgressPanel(const std::shared_ptr<BlockView>& blockView) {
    addPanel(std::make_shared<BuildProgressPanel>(blockView));
}

void MapView::showSkipBuildPanel(const std::shared_ptr<BlockView>& blockView,
                                 const std::shared_ptr<BuildProgressPanel>& progressPanel) {
    // The progress panel stays open beside the new one, because addPanel does not close panels of
    // that kind.
    addPanel(std::make_shared<SkipBuildPanel>(blockView, progressPanel));
}

// ---- Feedback ----

void MapView::showAlert(const std::string& msg, double px, double py) {
    auto panel = std::make_shared<FloatingTextPanel>(msg);
    // Gets the same zoom correction as the panels, but only once: the text is a child of the
    // scene, not of the panel container, so neither resizing nor hidePanels reaches it.
    if (scaleX() != 0) panel->setScale(1 / scaleX() * screenRatio());
    panel->setPosition(px, py);
    addChild(panel);
}

void MapView::showItemIn(const IDataQtyPtr& dataQty, double px, double py) {
    SuperManager::uiManager().showItemIn(dataQty, px, py);
}

void MapView::showItemsOut(const DataQtyList& dataQtys, double px, double py, bool useSeperate) {
    SuperManager::uiManager().showItemsOut(dataQtys, px, py, useSeperate);
}

// ---- Touch, selection and move mode ----

namespace {

BlockView* blockViewAncestorOf(const platform::DisplayObject& dispObj) {
    // The search starts at the parent, so a touched object that is itself a block view yields the
    // view around it, if there is one.
    for (platform::DisplayObject* node = dispObj.parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<BlockView*>(node)) return view;
    }
    return nullptr;
}

bool isInside(const platform::DisplayObject* dispObj, const platform::DisplayObject* ancestor) {
    // The object counts as inside itself. A null ancestor never matches, because the walk stops
    // before null.
    for (const platform::DisplayObject* node = dispObj; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::shared_ptr<BlockView> sharedView(BlockView* view) {
    return view ? std::static_pointer_cast<BlockView>(view->shared_from_this()) : nullptr;
}

}  // namespace

// Decides which view a touch means, the first rule that fits winning: the view being moved, the
// field around a nested view, the view whose picture has a solid pixel there, a shop guest's
// bubble, and at last whichever view occupies the cell. Null means that the touch met no block
// view at all or ended at a free cell.
std::shared_ptr<BlockView> MapView::getTouchedBlockView(platform::DisplayObject* touchedDispObj) {
    if (!touchedDispObj || !started()) return nullptr;
    BlockView* candidate = blockViewAncestorOf(*touchedDispObj);
    if (!candidate) return nullptr;
    // The view being moved is taken without a pixel test, so it can also be grabbed by the
    // transparent parts of its picture.
    if (candidate == movingBlockView().get()) return sharedView(candidate);
    if (auto* field = dynamic_cast<FieldView*>(candidate->parent())) return sharedView(field);
    // A locked area skips the pixel test, so a touch on its picture goes to whatever view occupies
    // the cell there.
    const bool coversLand = dynamic_cast<LockedAreaBlockView*>(candidate) != nullptr;
    if (!coversLand &&
        HitTestHelper::checkPixelHit(touchedDispObj, candidate, touchManager_->globalLocation())) {
        return sharedView(candidate);
    }
    // A shop guest's order bubble is all the guest's, transparent pixels included.
    if (dynamic_cast<ShopGuestView*>(candidate) && !isInside(touchedDispObj, candidate->body().get())) {
        return sharedView(candidate);
    }
    return occupantUnderTouch();
}

std::shared_ptr<BlockView> MapView::occupantUnderTouch() const {
    const platform::Point touch = touchManager_->getLocalTouchLocation(this);
    const platform::Point grid = mapData_->viewToGridMatrix().transformPoint(touch);
    // int() cuts toward zero, as every touch does that becomes a cell.
    return mapGrid_->getOccupant(int(grid.x), int(grid.y));
}

void MapView::addMovingPanel(const std::shared_ptr<BlockView>& blockView,
                             std::function<void(const platform::Point&)> okFunc, std::function<void()> cancelFunc) {
    if (!blockView || !moveMode_) return;
    moveMode_->enter(blockView, std::move(okFunc), std::move(cancelFunc));
}

void MapView::startMoving(const std::shared_ptr<BlockView>& blockView) {
    if (!moveMode_) return;
    // Called without a view, as a long press may do, this lifts the view the touch began on; that
    // one is held weakly and can be null by now.
    moveMode_->lift(blockView ? blockView : touchBeganBlockView_.lock());
}

void MapView::dragBlockView() {
    if (moveMode_) moveMode_->drag(touchManager_->getLocalTouchLocation(this));
}

std::shared_ptr<BlockView> MapView::movingBlockView() const { return moveMode_ ? moveMode_->movingView() : nullptr; }

std::shared_ptr<BlockView> MapView::draggedBlockView() const {
    return moveMode_ ? moveMode_->draggedView() : nullptr;
}

void MapView::setPresetAdmin(std::weak_ptr<IMapPresetAdmin> presetAdmin) {
    if (moveMode_) moveMode_->setPresetAdmin(std::move(presetAdmin));
}

void MapView::onTouchBegan(platform::TouchEvent&) {
    moveMode_->setDraggedView(nullptr);
    touchBeganBlockView_.reset();
    const auto touched = getTouchedBlockView(touchManager_->touchTarget());
    if (touched) {
        // The point inside the view where the finger landed is handed over for a drag that may
        // follow.
        moveMode_->setGrabOffset(touchManager_->getLocalTouchLocation(touched.get()));
        touched->showTouchBegan();
    }
    // In move mode only the moving view can be dragged. touchBeganBlockView_ stays empty for other
    // views, so touching them selects nothing and starts no long press.
    if (moveMode_->active()) {
        if (touched && touched == moveMode_->movingView()) moveMode_->setDraggedView(touched);
        return;
    }
    if (!touched) return;
    touchBeganBlockView_ = touched;
    if (tapTimer_ && liftsOnLongPress(*touched)) tapTimer_->begin();
}

void MapView::onTouchMoved(platform::TouchEvent& event) {
    // Any reported move ends the wait for a long press, so a pan never turns into a lift halfway.
    if (tapTimer_) tapTimer_->cancel();
    if (moveMode_->draggedView()) {
        dragBlockView();
        // Keeps the camera still while a view is being dragged; without a dragged view the event
        // passes on and pans the map.
        event.stopImmediatePropagation();
        return;
    }
    // The touch pans the camera now: its end selects nothing.
    if (const auto began = touchBeganBlockView_.lock()) began->showTouchEnded();
    touchBeganBlockView_.reset();
}

// Selects only when the touch ends on the view it began on. A pan has already cleared
// touchBeganBlockView_, so it reaches neither branch's action: nothing is selected, and moved()
// rules out the empty tap.
void MapView::onTouchEnded(platform::TouchEvent& event) {
    if (moveMode_->active()) return;
    if (tapTimer_) tapTimer_->cancel();
    moveMode_->setDraggedView(nullptr);
    const bool moved = touchManager_->moved();
    if (const auto began = touchBeganBlockView_.lock()) {
        began->showTouchEnded();
        // The camera hears no end of this touch, so it sends no empty touch.
        event.stopImmediatePropagation();
        const auto endedOn = getTouchedBlockView(touchManager_->touchTarget());
        if (endedOn == began) {
            if (!keepsPanelOnRetap(*began)) {
                // The old panels go before the selection, since selecting may open a new one that
                // must stay.
                hidePanels();
                if (useSelectBlockView) mapViewHelper().selectView(began);
            }
        } else if (!moved) {
            onEmptyTap();
        }
    } else if (!moved) {
        onEmptyTap();
    }
    // Sent after the selection is settled; a touch that ends in move mode returned above and sends
    // nothing.
    dispatchEventWith(TOUCH_ENDED, true);
    touchBeganBlockView_.reset();
}

// The sowing pop-over of an empty field and the panel of an obstacle stay as they are when their
// object is tapped again: nothing happens.
bool MapView::keepsPanelOnRetap(const BlockView& blockView) const {
    for (const auto& child : panelContainer_->children()) {
        if (const auto sowing = std::dynamic_pointer_cast<SowPanel>(child); sowing && sowing->blockView().get() == &blockView) {
            return true;
        }
        if (const auto obstacle = std::dynamic_pointer_cast<ObstaclePanel>(child); obstacle && obstacle->isFor(&blockView)) {
            return true;
        }
    }
    return false;
}

void MapView::onEmptyTap() {
    if (SuperManager::hasGameFrame()) {
        // The bottom bar comes back on an empty tap even when useEmptyTouch is off; that flag only
        // guards the map's own panels.
        if (IGnbContainer* hud = SuperManager::gameFrame().gnbContainer()) hud->removeDetailPanelAndShowBottom();
    }
    if (useEmptyTouch) hidePanels();
}

void MapView::onEmptyTouch(platform::Event& event) {
    if (!useEmptyTouch) {
        event.stopImmediatePropagation();
        return;
    }
    // A touch that has moved clears the selection but leaves the panels open; only a still one
    // closes them too.
    if (!touchManager_->moved()) hidePanels();
    mapViewHelper().selectView(nullptr);
}

// The press has become a lift: its feedback ends here, since the touch ends in move mode, where
// the scene leaves touch ends alone.
void MapView::onLongPress() {
    const auto began = touchBeganBlockView_.lock();
    if (began) began->showTouchEnded();
    startMoving(began);
}

bool MapView::liftsOnLongPress(const BlockView& blockView) const {
    // Another player's records are never moved: their re-adding would land in the local player's
    // own map records.
    if (!showsOwnFarm()) return false;
    const auto& record = blockView.hasBlock();
    // Objects from the player's map records follow the scene's switch. Presets can be lifted only
    // by an administrator in a developer run, and views of other records never.
    if (std::dynamic_pointer_cast<MapLog>(record)) return useMovingBlockView;
    if (!std::dynamic_pointer_cast<MapPreset>(record) || !SuperManager::hasGameFrame()) return false;
    IGameFrame& frame = SuperManager::gameFrame();
    return frame.isDeveloperRun() && frame.me() && frame.me()->isAdmin();
}

void MapView::showOccupiedViewsUnder(const BlockView& blockView, bool dim) {
    // All views are made opaque first, so those dimmed at the previous cell recover as the moved
    // view goes on. An occupant that covers several cells is listed repeatedly, which only sets
    // the same value again.
    viewStack_->setChildrenAlpha(1);
    const auto occupants = mapGrid_->getOccupantsIn(blockView.gridX(), blockView.gridY(), blockView.w(), blockView.h());
    for (const auto& occupant : occupants) occupant->setAlpha(dim ? DIMMED_ALPHA : 1);
}

void MapView::showAllChildrenAlphaTrue() { viewStack_->setChildrenAlpha(1); }

void MapView::setMapLogViewTouchable(bool touchable) {
    viewStack_->forEachView([touchable](BlockView& view) {
        // Only views placed from map records are affected; presets and construction sites keep
        // their look and their touch.
        if (!std::dynamic_pointer_cast<MapLog>(view.hasBlock())) return;
        view.setAlpha(touchable ? 1 : DIMMED_ALPHA);
        view.setTouchable(touchable);
    });
}

platform::Point MapView::getGlobalCenterToViewHolder() const {
    const platform::Stage* onStage = stage();
    if (!onStage) return {};
    return globalToLocal({onStage->stageWidth() / 2.0, onStage->stageHeight() / 2.0});
}

// Both helpers are made by start() and are not tested here, so this must not be called earlier.
IMapViewHelper& MapView::mapViewHelper() {
    if (showsOwnFarm()) return *mapViewHelper_;
    return *otherMapViewHelper_;
}

bool MapView::showsOwnFarm() const {
    const Me* me = SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr;
    // Without a shown player or a signed-in one the farm counts as the player's own; only two
    // known, different ids make it someone else's.
    return !player_ || !me || player_->objectId() == me->objectId();
}

// ---- Walkers coming and going ----

// Listeners on the scene itself live and die with it.
void MapView::startWalkers() {
    addEventListener(TruckEventType::FINISH, [this](platform::Event& event) { onTruckFinish(event); });
    addEventListener(TrainView::LEAVE, [this](platform::Event&) { leaveTrainView(); });
}

void MapView::onTruckFinish(platform::Event& event) {
    if (const auto* garageLog = event.dataAs<std::shared_ptr<GarageLog>>()) finishTruck(*garageLog);
}

void MapView::moveBlockViewTo(const std::shared_ptr<BlockView>& blockView, double timeScale, int toGridX, int toGridY,
                              std::function<void()> compFunc) {
    auto* walker = dynamic_cast<IHasCommander*>(blockView.get());
    // Leaves compFunc uncalled for a view that is no walker or not on the map, in contrast to the
    // missing route below.
    if (!walker || !started() || !isOnMap(*blockView)) return;
    const auto route = mapGrid_->findRouteAStarNodes(blockView->gridX(), blockView->gridY(), toGridX, toGridY);
    if (route.empty()) {
        // An empty route also means that the walker already stands on the goal. Calling compFunc
        // at once lets the next step of a sequence go on.
        if (compFunc) compFunc();
        return;
    }
    walker->move(route, timeScale, std::move(compFunc));
}

// Joins two routes into one that turns a corner: first to the goal's row within the starting
// column, then along that row. From (2, 0) to (5, 3) the corner is (2, 3). Each leg is a search of
// its own and may go around obstacles.
std::vector<AStarNode*> MapView::findEnterNodes(int fromGridX, int fromGridY, int toGridX, int toGridY) {
    if (!started()) return {};
    auto route = mapGrid_->findRouteAStarNodes(fromGridX, fromGridY, fromGridX, toGridY);
    const auto along = mapGrid_->findRouteAStarNodes(fromGridX, toGridY, toGridX, toGridY);
    if (route.empty()) return along;
    // The second leg begins with the corner, which already ends the first, so it is skipped and
    // the walker does not visit it twice. Without a second leg the route stops at the corner.
    if (!along.empty()) route.insert(route.end(), along.begin() + 1, along.end());
    return route;
}

void MapView::addTruckView() { arrivals_->addTruckViews(); }

void MapView::addPets() { arrivals_->addPets(); }

void MapView::addNpcs() { arrivals_->addNpcs(); }

void MapView::addTrainView() { trainView_ = arrivals_->addTrainView(); }

void MapView::enterTrainView(std::function<void()> compFunc) {
    arrivals_->enterTrainView(trainView(), std::move(compFunc));
}

void MapView::leaveTrainView() { arrivals_->leaveTrainView(trainView()); }

void MapView::startTruck(const std::shared_ptr<GarageView>& garageView, const std::shared_ptr<GarageLog>& garageLog) {
    arrivals_->startTruck(garageView, garageLog);
}

void MapView::finishTruck(const std::shared_ptr<GarageLog>& garageLog) { arrivals_->finishTruck(garageLog); }

void MapView::startPet(const std::shared_ptr<PetView>& petView, int duration) { arrivals_->startPet(petView, duration); }

void MapView::finishPet(const std::shared_ptr<PetView>& petView) { arrivals_->finishPet(petView); }

void MapView::checkSalesman(int ct) {
    // arrivals_ exists from construction, before there is a grid or a layer to put anyone on, so
    // the salesman's calls wait for the start.
    if (started()) arrivals_->checkSalesman(ct);
}

void MapView::leaveSalesman() {
    if (started()) arrivals_->leaveSalesman();
}

void MapView::addSalesman(const std::shared_ptr<Salesman>& salesman) {
    if (started()) arrivals_->addSalesman(salesman);
}

void MapView::enterSalesman(const std::shared_ptr<Salesman>& salesman) {
    if (started()) arrivals_->enterSalesman(salesman);
}

void MapView::diagnose(const std::string& message) const {
    if (verbose_) platform::logInfo("map: " + message);
}

}  // namespace orvo
