/*
 * Lays developer drawings over the farm map, with a row of buttons to switch them.
 * toggleMapDebug() opens the overlay on the frame's root or closes the one already there. The
 * buttons are children of the overlay, but the drawing layers, the labels and the extra villagers
 * are put into the map, and the touch listener sits on the map's touch dispatcher.
 * takeAwayFromMap() undoes this, called from both dispose() and the destructor. The map is held
 * weakly, so the drawing methods do nothing once it is gone.
 */
#include "map/MapDebugContainer.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/LockedArea.h"
#include "data/block/Npc.h"
#include "data/meta/MapPreset.h"
#include "helper/RandomGenerator.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/manager/BlockManager.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"

namespace orvo {
namespace {

// Whole cells are marked by 100 x 100 quads, slightly smaller diamonds by 90 x 90 ones.
constexpr double CELL = 100;
constexpr double INNER_CELL = 90;
// A quad of 30 covers three tenths of a cell along each axis, which leaves the marks of other
// layers visible around it.
constexpr double WALKABLE_MARK = 30;
// 90 cells at 100 a cell, whatever the size of the grid.
constexpr double BAND_LENGTH = 9000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF3300;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t BLACK = 0x000000;
constexpr double LABEL_WIDTH = 100;
constexpr double LABEL_HEIGHT = 16;
constexpr int LABEL_SIZE = 10;
constexpr double TITLE_WALK_TIME_SCALE = 2;
constexpr int BUTTON_FONT_SIZE = 14;

std::unique_ptr<platform::Quad> quadOf(double width, double height, std::uint32_t color, double alpha = 1) {
    auto quad = std::make_unique<platform::Quad>(width, height, color);
    quad->setAlpha(alpha);
    return quad;
}

// Layers start hidden because the first press flips them: one that started visible would be hidden
// while still empty. They take no touches, so taps still reach the map beneath.
std::shared_ptr<platform::MeshBatch> hiddenLayer() {
    auto layer = std::make_shared<platform::MeshBatch>();
    layer->setVisible(false);
    layer->setTouchable(false);
    return layer;
}

// The remainder of a negative value is zero or negative in C++, so comparing with zero works for
// negative cells too: -16 % 8 is 0, -3 % 2 is -1.
bool isMultipleOf(int value, int step) { return value % step == 0; }

// A uniform cell within [min, max) on each axis, each coordinate cut toward zero.
int randomBetween(int min, int max) {
    return int((max - min) * RandomGenerator::current().random() + min);
}

}  // namespace

// The map has to be owned by a shared_ptr already, because shared_from_this() is called on it. The
// nodes are listed once, here, so a node added to the tree later gets no mark.
MapDebugContainer::MapDebugContainer(MapView& mapView)
    : mapView_(std::static_pointer_cast<MapView>(mapView.shared_from_this())) {
    addLayers();
    for (const AStarNode* node : mapView.mapGrid().aStarTree().getAll()) allAStarNodes_.push_back(node);
    addButtons();
    if (const auto orvo = DataManager::current().getDataByKeyAs<Npc>(Npc::ORVO_KEY)) {
        orvo_ = mapView.finder().getChildByBlock(*orvo);
    }
    listenToMapTouches();
}

MapDebugContainer::~MapDebugContainer() { takeAwayFromMap(); }

void MapDebugContainer::toggleMapDebug() {
    if (!SuperManager::hasGameFrame()) return;
    IGameFrame& frame = SuperManager::gameFrame();
    if (!frame.isDeveloperRun()) return;
    platform::DisplayObjectContainer& root = frame.main();
    for (const auto& child : root.children()) {
        if (std::dynamic_pointer_cast<MapDebugContainer>(child)) {
            child->removeFromParent(true);
            return;
        }
    }
    auto* map = dynamic_cast<MapView*>(frame.mapView());
    if (!map || !map->started()) {
        platform::logWarning("the map debug overlay needs the farm scene; it stays closed");
        return;
    }
    auto overlay = std::make_shared<MapDebugContainer>(*map);
    // The scale acts on the buttons; the layers hang in the map and follow its own scale and
    // position.
    overlay->setScale(frame.ratio());
    root.addChild(overlay);
}

void MapDebugContainer::dispose() {
    takeAwayFromMap();
    platform::Sprite::dispose();
}

// ---- Construction ----

// Above everything the map holds now, in drawing order.
void MapDebugContainer::addLayers() {
    const auto map = mapView_.lock();
    gridQB_ = hiddenLayer();
    aStarQB_ = hiddenLayer();
    walkableQB_ = hiddenLayer();
    unbuildableQB_ = hiddenLayer();
    lockedQB_ = hiddenLayer();
    textHolder_ = std::make_shared<platform::Sprite>();
    textHolder_->setVisible(false);
    textHolder_->setTouchable(false);
    // Later entries lie on top. takeAwayFromMap() names the same six, so a new layer has to be
    // added in both places.
    for (const std::shared_ptr<platform::DisplayObject>& layer :
         std::initializer_list<std::shared_ptr<platform::DisplayObject>>{gridQB_, aStarQB_, walkableQB_, unbuildableQB_,
                                                                        lockedQB_, textHolder_}) {
        map->addChild(layer);
    }
}

void MapDebugContainer::addButtons() {
    addButton("Grid", [this] { toggleGrid(); });
    addButton("AStar", [this] { flipLayer(*aStarQB_, &MapDebugContainer::showNodes); });
    // Cleared before every flip, so a second showing reads the nodes' flags as they are then.
    addButton("walkable", [this] {
        walkableQB_->clear();
        flipLayer(*walkableQB_, &MapDebugContainer::showWalkableNodes);
    });
    addButton("unbuildable", [this] { flipLayer(*unbuildableQB_, &MapDebugContainer::showUnbuildableNodes); });
    // The ground has no placeholder picture to show or hide.
    addButton("bg", [] {});
    addButton("npc", [this] { toggleDummyNpcs(); });
    addButton("showLocked", [this] { flipLayer(*lockedQB_, &MapDebugContainer::showLocked); });
}

void MapDebugContainer::addButton(const std::string& label, std::function<void()> press) {
    auto button = Helper::displayObjectHelper().createDummyButton(BUTTON_WIDTH, BUTTON_HEIGHT, label);
    // The longest label, "unbuildable", has to fit the button's width on one line.
    platform::TextFormat format = button->textFormat();
    format.size = BUTTON_FONT_SIZE;
    button->setTextFormat(format);
    // The count before the new button is added gives its place: the first stands at 0, the third
    // at twice BUTTON_SPACING. Adding it to buttons_ earlier would move each button one place on.
    button->setPosition(double(buttons_.size()) * BUTTON_SPACING, 0);
    button->addEventListener(platform::Button::kTriggered,
                             lifetime_.guard([press = std::move(press)](platform::Event&) { press(); }));
    addChild(button);
    buttons_.push_back(std::move(button));
}

// Ends of touches that the map's own tap handling took (taps on views) never arrive here.
void MapDebugContainer::listenToMapTouches() {
    const auto map = mapView_.lock();
    TouchManager* touches = map->touchManager();
    platform::DisplayObject* target = touches ? touches->dispatcher() : nullptr;
    if (!target) return;
    touchTarget_ = target->shared_from_this();
    touchListener_ = target->addEventListener(platform::TouchEvent::kType, lifetime_.guard([this](platform::Event& event) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&event)) onMapTouch(*touch);
    }));
}

void MapDebugContainer::takeAwayFromMap() {
    // The id 0 stands for no listener. Resetting it along with the target lets a second call, from
    // the destructor after dispose(), skip this step.
    if (const auto target = touchTarget_.lock(); target && touchListener_) {
        target->removeEventListener(platform::TouchEvent::kType, touchListener_);
    }
    touchListener_ = 0;
    touchTarget_.reset();
    removeDummyNpcs();
    for (const auto& layer : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             gridQB_, aStarQB_, walkableQB_, unbuildableQB_, lockedQB_, textHolder_}) {
        if (layer) layer->removeFromParent(true);
    }
}

// ---- The buttons ----

void MapDebugContainer::toggleGrid() {
    // Not done through flipLayer(), because the labels live in a container of their own that has
    // to follow the grid. They are cleared on hiding, since showGrid() adds a full new set each
    // time.
    gridQB_->setVisible(!gridQB_->visible());
    textHolder_->setVisible(gridQB_->visible());
    if (gridQB_->visible()) {
        showGrid();
    } else {
        clearLabels();
        gridQB_->clear();
    }
}

void MapDebugContainer::toggleDummyNpcs() {
    // The list decides, not what is on the map: if no view could be made it stays empty, and the
    // next press tries again.
    if (dummyNpcViews_.empty()) {
        addDummyNpcs();
    } else {
        removeDummyNpcs();
    }
}

// Shows the hidden layer drawn afresh, or hides the shown one emptied.
void MapDebugContainer::flipLayer(platform::MeshBatch& layer, void (MapDebugContainer::*draw)()) {
    // The drawing is a snapshot: a node that changes while the layer is shown keeps its old mark
    // until the layer is hidden and shown again.
    layer.setVisible(!layer.visible());
    if (layer.visible()) {
        (this->*draw)();
    } else {
        layer.clear();
    }
}

// ---- Drawings ----

void MapDebugContainer::mark(platform::MeshBatch& layer, const platform::Quad& quad, int gridX, int gridY) const {
    // The ratio is 1, so the quad's own size sets how much is covered: 100 fills one cell, 90 nine
    // tenths of each side.
    if (const auto map = mapView_.lock()) map->mapData().addDisplayObjectWithSkew(layer, quad, 1, gridX, gridY);
}

// A checkerboard of every other cell with the two axes in red, the coordinates of every eighth
// cell each way, and bands along every eighth column and row but the axes.
void MapDebugContainer::showGrid() {
    const auto map = mapView_.lock();
    if (!map) return;
    const auto cell = quadOf(CELL, CELL, WHITE, 0.25);
    const auto axis = quadOf(CELL, CELL, RED, 0.5);
    const auto column = quadOf(CELL, BAND_LENGTH, BLACK, 0.25);
    const auto row = quadOf(BAND_LENGTH, CELL, BLACK, 0.25);
    platform::TextFormat format;
    format.font = "Verdana";
    format.size = LABEL_SIZE;
    format.color = BLACK;
    for (int y = map->minGridY(); y < map->maxGridY(); ++y) {
        for (int x = map->minGridX(); x < map->maxGridX(); ++x) {
            // Cells with an even sum are marked, on the axes too: (0, 0) and (2, 0) are red, (1,
            // 1) is white and (1, 0) gets no mark.
            if (isMultipleOf(x + y, 2)) mark(*gridQB_, x == 0 || y == 0 ? *axis : *cell, x, y);
            if (!isMultipleOf(x, LABEL_STEP) || !isMultipleOf(y, LABEL_STEP)) continue;
            auto label = std::make_shared<platform::TextField>(LABEL_WIDTH, LABEL_HEIGHT,
                                                               std::to_string(x) + "," + std::to_string(y), format);
            const platform::Point at = map->mapGrid().toViewPoint(x, y);
            // Half a cell is also half the label's width, so the box is centred on the cell's top
            // corner: a view point of (400, 200) puts it at (350, 194).
            label->setPosition(at.x - CELL / 2, at.y - 6);
            textHolder_->addChild(label);
        }
    }
    for (int x = map->minGridX(); x < map->maxGridX(); ++x) {
        if (x != 0 && isMultipleOf(x, LABEL_STEP)) mark(*gridQB_, *column, x, map->minGridY());
    }
    for (int y = map->minGridY(); y < map->maxGridY(); ++y) {
        if (y != 0 && isMultipleOf(y, LABEL_STEP)) mark(*gridQB_, *row, map->minGridX(), y);
    }
}

void MapDebugContainer::showNodes() {
    const auto node = quadOf(INNER_CELL, INNER_CELL, RED, 0.25);
    // Nodes are marked whatever their flags, so a bare cell is one that had no node when the
    // overlay was opened.
    for (const AStarNode* each : allAStarNodes_) mark(*aStarQB_, *node, each->gridX(), each->gridY());
}

void MapDebugContainer::showWalkableNodes() {
    const auto walkable = quadOf(WALKABLE_MARK, WALKABLE_MARK, BLUE);
    for (const AStarNode* each : allAStarNodes_) {
        if (each->walkable()) mark(*walkableQB_, *walkable, each->gridX(), each->gridY());
    }
}

void MapDebugContainer::showUnbuildableNodes() {
    const auto map = mapView_.lock();
    if (!map) return;
    const auto unbuildable = quadOf(INNER_CELL, INNER_CELL, RED);
    for (const AStarNode* each : allAStarNodes_) {
        // The grid is asked only about cells with a listed node, so a cell without one stays bare
        // even where nothing can be built.
        if (!map->mapGrid().isBuildable(each->gridX(), each->gridY())) {
            mark(*unbuildableQB_, *unbuildable, each->gridX(), each->gridY());
        }
    }
}

// Every locked area of the presets in a colour of its own, on its cells that have a path node.
void MapDebugContainer::showLocked() {
    const auto map = mapView_.lock();
    if (!map) return;
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        const auto area = std::dynamic_pointer_cast<LockedArea>(preset->block());
        if (!area) continue;
        const auto color = std::uint32_t(RandomGenerator::current().random() * 0xFFFFFF);
        const auto quad = quadOf(INNER_CELL, INNER_CELL, color);
        // An area of 8 x 8 anchored at (10, 4) covers x from 10 to 17 and y from 4 to 11.
        for (int y = preset->gridY(); y < preset->gridY() + area->h(); ++y) {
            for (int x = preset->gridX(); x < preset->gridX() + area->w(); ++x) {
                if (map->mapGrid().getAStarNode(x, y)) mark(*lockedQB_, *quad, x, y);
            }
        }
    }
}

void MapDebugContainer::clearLabels() {
    // Taken by value before the loop, because each removal changes the children of textHolder_.
    const auto labels = textHolder_->children();
    for (const auto& label : labels) label->removeFromParent(true);
}

// ---- Villagers ----

// Every villager at a random cell. They stand without taking their cells, so the buildings under
// them keep theirs.
void MapDebugContainer::addDummyNpcs() {
    const auto map = mapView_.lock();
    if (!map) return;
    for (const auto& npc : DataManager::current().getAllDataAs<Npc>()) {
        auto view = BlockManager::current().makeByBlock(npc);
        if (!view) continue;
        const int x = randomBetween(map->minGridX(), map->maxGridX());
        const int y = randomBetween(map->minGridY(), map->maxGridY());
        map->addBlockView(view, x, y, false);
        dummyNpcViews_.push_back(view);
    }
}

void MapDebugContainer::removeDummyNpcs() {
    const auto map = mapView_.lock();
    for (const auto& weak : dummyNpcViews_) {
        if (const auto view = weak.lock(); view && map) map->removeBlockView(view);
    }
    // Emptied even when the map is gone; toggleDummyNpcs() reads an empty list as no villagers
    // shown.
    dummyNpcViews_.clear();
}

// A finger lifted from bare ground walks the title villager to that cell.
void MapDebugContainer::onMapTouch(platform::TouchEvent& event) {
    const auto map = mapView_.lock();
    const auto target = touchTarget_.lock();
    if (!map || !target) return;
    const auto touches = event.getTouches(target.get());
    // One touch, and just ended: two fingers are ignored. How far the finger moved isn't looked
    // at, so the end of a drag counts like a tap.
    if (touches.size() != 1 || touches.front()->phase() != platform::TouchPhase::Ended) return;
    const auto orvo = orvo_.lock();
    if (!orvo) return;
    // Measured in the map's own space, which takes out its position and scale before the point
    // becomes a cell.
    const platform::Point at = touches.front()->getLocation(map.get());
    const GridPoint cell = map->mapData().toGridPoint(at.x, at.y);
    map->moveBlockViewTo(orvo, TITLE_WALK_TIME_SCALE, cell.x, cell.y, {});
}

}  // namespace orvo
