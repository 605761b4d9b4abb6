/*
 * Lets a developer pick a block from a strip and place copies of it on the map, each confirmed one
 * being sent to the server as a preset. A category button swaps table_ and refills the strip,
 * while a tap leads through offerCopy to the map's moving panel. The panel's callbacks run
 * confirm, which sends the copy and calls offerCopy again, or withdraw, which takes it off and
 * shows the editor. offeredView_ marks the copy still undecided, so that closing can remove it.
 * The server's answer is handled without the window.
 */
#include "ui/window/PresetWindow.h"

#include <utility>

#include "app/SuperManager.h"
#include "data/DataDef.h"
#include "data/DataManager.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/Coop.h"
#include "data/block/Deco.h"
#include "data/block/Factory.h"
#include "data/block/Fence.h"
#include "data/block/Field.h"
#include "data/block/FruitTree.h"
#include "data/block/Garage.h"
#include "data/block/House.h"
#include "data/block/Obstacle.h"
#include "data/block/Pet.h"
#include "data/block/Station.h"
#include "data/block/Tile.h"
#include "data/block/Ware.h"
#include "data/meta/MapPreset.h"
#include "eventType/TouchEventType.h"
#include "manager/WindowManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/BlockManager.h"
#include "net/AdminManager.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/Padding.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/panel/MovingPanel.h"
#include "ui/symbol/BlockSymbol.h"

namespace orvo {
namespace {

// The editor lies over the HUD, whose gauges show under its dimmed backdrop: its controls start
// right of the HUD's column of coin, diamond and silo gauges and below its experience gauge and
// settings button.
constexpr int kLeft = 290;
constexpr int kTop = 90;
// Eighteen categories and the close button make 19 buttons, which at ten a row fit the two rows of
// kRows; a twenty-first would run into the strip.
constexpr int kButtonsPerRow = 10;
constexpr int kButtonGap = 10;
constexpr int kRows = 2;
constexpr int kStripY = kTop + kRows * (PresetWindow::BUTTON_HEIGHT + kButtonGap);
constexpr int kLabelSize = 20;
constexpr int kSmallestLabelSize = 12;
// The strip is one row of any length: a row count of 1 ignores the column count, which must only
// not be 0.
constexpr int kOneRow = 1;
constexpr int kAnyColumns = 2;

}  // namespace

PresetWindow::PresetWindow(int pw, int ph, std::string mode) : Window(pw, ph), mode_(std::move(mode)) {}

PresetWindow::~PresetWindow() = default;

const std::vector<PresetWindow::Category>& PresetWindow::categories() {
    // "바이어", "방해물", "프리셋타일" and "프리셋블록" have no table of their own yet.
    static const std::vector<Category> kCategories = {
        {"동물", typeid(Animal)},      {"바이어", std::nullopt},    {"협력건물", typeid(Coop)},
        {"데코", typeid(Deco)},        {"팩토리", typeid(Factory)}, {"펜스", typeid(Fence)},
        {"밭", typeid(Field)},         {"과실수", typeid(FruitTree)}, {"집", typeid(House)},
        {TILE, typeid(Tile)},          {"나무", typeid(Obstacle)},  {"작동기구", typeid(Ware)},
        {"열차역", typeid(Station)},   {"방해물", std::nullopt},    {"펫", typeid(Pet)},
        {"차고", typeid(Garage)},      {"프리셋타일", std::nullopt}, {"프리셋블록", std::nullopt},
    };
    return kCategories;
}

// Looked up at each use and not kept. It is null without a game frame or when the frame's map view
// is not a MapView, so callers check it.
MapView* PresetWindow::mapView() {
    return SuperManager::hasGameFrame() ? dynamic_cast<MapView*>(SuperManager::gameFrame().mapView()) : nullptr;
}

platform::Button* PresetWindow::button(const std::string& label) const {
    for (const auto& [name, shown] : buttons_) {
        if (name == label) return shown.get();
    }
    return nullptr;
}

// ---- Opening ----

void PresetWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    // The player's own objects fade and lock so that the presets stand out; the first moving panel
    // to close brings them back, and so does closing the editor.
    if (MapView* map = mapView()) map->setMapLogViewTouchable(false);
    table_ = DataManager::current().getDataDefByClass(mode_ == TILE_MODE ? std::type_index(typeid(Tile))
                                                                          : std::type_index(typeid(Factory)));
    // fillStrip writes into the grid that buildStrip makes, so this order is fixed.
    buildButtons();
    buildStrip();
    fillStrip();
    ready();
}

void PresetWindow::buildButtons() {
    int slot = 0;
    for (const Category& category : categories()) {
        // The tile mode edits tiles alone.
        if (mode_ == TILE_MODE && category.label != std::string(TILE)) continue;
        // The category can be captured by reference because the list is a static that outlives the
        // window. The slot grows only for buttons made, so in tile mode the one category takes 0
        // and the close button 1.
        addButton(category.label, slot++, lifetime().guard([this, &category] { select(category); }));
    }
    addButton(CLOSE, slot, lifetime().guard([this] { dispatchCloseEvent(); }));
}

void PresetWindow::addButton(const std::string& label, int index, std::function<void()> action) {
    auto button = DisplayObjectHelper().createDummyButton(BUTTON_WIDTH, BUTTON_HEIGHT, label);
    // The labels are longer than the small buttons at the standard size: one line, shrunk to fit.
    platform::TextFormat format = button->textFormat();
    format.size = kLabelSize;
    format.wordWrap = false;
    format.autoScale = true;
    format.minimumScaledSize = kSmallestLabelSize;
    button->setTextFormat(format);
    // Index 12 is column 2 of row 1: x = 290 + 2 * 90 = 470 and y = 90 + 40 = 130.
    button->setPosition(kLeft + (index % kButtonsPerRow) * (BUTTON_WIDTH + kButtonGap),
                        kTop + (index / kButtonsPerRow) * (BUTTON_HEIGHT + kButtonGap));
    SuperManager::eventManager().addButtonTriggerEvent(*button, [action = std::move(action)](platform::Event&) {
        action();
    });
    addChild(button);
    buttons_.emplace_back(label, std::move(button));
}

void PresetWindow::buildStrip() {
    // The strip spans the window's whole width; the wide left padding starts the first cell right
    // of the HUD's gauges, yet lets cells scroll across that space.
    grid_ = std::make_shared<GridContainer>(BlockSymbol::WIDTH, BlockSymbol::HEIGHT, kAnyColumns, kOneRow, CELL_GAP, 0,
                                            Padding(CELL_GAP, CELL_GAP, CELL_GAP, kLeft));
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), pw(), STRIP_HEIGHT, "horizontal");
    scroller_->setY(kStripY);
    scroller_->add(grid_);
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        onStripTap(event);
    }));
    addChild(scroller_);
}

// ---- The strip ----

void PresetWindow::select(const Category& category) {
    if (category.table) table_ = DataManager::current().getDataDefByClass(*category.table);
    fillStrip();
}

// Clears before it fills, so a repeated call does not double the cells. Records that are not
// blocks are skipped, and a null table leaves the strip empty. The scroller measures its content
// last, once the cells are in.
void PresetWindow::fillStrip() {
    grid_->clear(true);
    if (table_) {
        for (const auto& record : table_->all()) {
            if (auto block = std::dynamic_pointer_cast<Block>(record)) grid_->add(BlockSymbol::make(std::move(block)));
        }
    }
    scroller_->updateContentBounds();
}

void PresetWindow::onStripTap(platform::Event&) {
    // The touch may land on the cell itself or on something inside it, so the ancestors are
    // searched second. A tap that finds neither does nothing.
    const auto* symbol = dynamic_cast<BlockSymbol*>(scroller_->touchTarget());
    if (!symbol) symbol = scroller_->getAncesstorOfTouchTargetByClass<BlockSymbol>();
    if (!symbol || !symbol->block()) return;
    if (mode_ == TILE_MODE) {
        platform::logInfo("preset editor: the tile mode places nothing");
        return;
    }
    offerCopy(symbol->block());
}

// ---- Placing copy after copy ----

GridPoint PresetWindow::offerCell(MapView& map) const {
    // Cell (0, 0) counts as no position, so a next position there falls back to the screen's
    // centre.
    if (nextPosition_ && !(nextPosition_->x == 0 && nextPosition_->y == 0)) return *nextPosition_;
    const platform::Point centre = map.mapGrid().viewToGridMatrix().transformPoint(map.getGlobalCenterToViewHolder());
    // Whole cells, cut toward zero.
    return {int(centre.x), int(centre.y)};
}

void PresetWindow::offerCopy(const std::shared_ptr<Block>& block) {
    MapView* map = mapView();
    if (!block || !map) {
        platform::logWarning("preset editor: no farm scene to place on");
        return;
    }
    const GridPoint cell = offerCell(*map);
    // The cell is provisional: confirm overwrites it with the one where the view was left.
    auto preset = MapPreset::make(0, "", 1, block->stringID(), block->key(), cell.x, cell.y, NEW_PRESET_SCALE);
    auto view = BlockManager::current().makeByHasBlock(preset);
    if (!view) {
        platform::logWarning("preset editor: no view can be made for " + block->key());
        return;
    }
    map->addBlockView(view, cell.x, cell.y, false);
    const std::weak_ptr<BlockView> weakView = view;
    map->addMovingPanel(
        view,
        lifetime().guard([this, block, preset, weakView](const platform::Point& next) {
            confirm(block, preset, weakView, {int(next.x), int(next.y)});
        }),
        lifetime().guard([this, weakView] { withdraw(weakView); }));
    // The panel's delete, offered in developer runs, withdraws the copy as cancel does.
    if (const auto& panel = map->movingPanel()) {
        panel->setRemoveFunc(lifetime().guard([this, weakView] { withdraw(weakView); }));
    }
    offeredView_ = view;
    setEditorShown(false);
}

void PresetWindow::confirm(const std::shared_ptr<Block>& block, const std::shared_ptr<MapPreset>& preset,
                           const std::weak_ptr<BlockView>& weakView, const GridPoint& next) {
    // Cleared first, because a confirmed copy is no longer on offer and closing the editor must
    // leave it on the map.
    offeredView_.reset();
    // Stored before offerCopy below, whose offerCell reads it: a next of (12, 7) starts the
    // following copy on cell (12, 7).
    nextPosition_ = next;
    const auto view = weakView.lock();
    MapView* map = mapView();
    if (!view || !map) return;
    map->addBlockView(view, view->gridX(), view->gridY(), true);
    // The view may have been moved or turned under the panel, so its cell and direction go into
    // the preset before it is sent.
    preset->setGridX(view->gridX());
    preset->setGridY(view->gridY());
    preset->setDirX(view->dirX());
    sendCreate(preset, weakView);
    // The next copy does not wait for the server's answer, so several requests may be under way,
    // each with its own preset and view.
    offerCopy(block);
}

// The answer may come after the editor has gone: what it does needs only the table, the map and
// the window manager.
void PresetWindow::sendCreate(const std::shared_ptr<MapPreset>& preset, const std::weak_ptr<BlockView>& weakView) {
    // Shared by both failure paths and captured by value, since it is needed after this call has
    // returned.
    auto refused = [weakView](const std::string& reason) {
        platform::logWarning("preset editor: the game server did not create the preset (" + reason + ")");
        takeOffMap(weakView);
        SuperManager::windowManager().openAlert(std::string(CREATE_FAILED) + " (" + reason + ")");
    };
    AdminManager::current().createAdminData(
        preset,
        [preset, refused] {
            const auto table = DataManager::current().getDataDefByClass<MapPreset>();
            // A success that leaves the id at 0, or a missing table, is treated as a refusal: the
            // key below is built from both ids. That key is set before the table and the data
            // manager receive the preset.
            if (preset->id() == 0 || !table) {
                refused("no id");
                return;
            }
            preset->setKey(Data::makeKey(table->id(), preset->id()));
            table->add(preset);
            DataManager::current().addData(preset);
        },
        [refused](const NetCon::Failure& failure) { refused(failure.reason); });
}

// Unlike confirm, this offers no further copy, so the hidden editor has to come back here.
void PresetWindow::withdraw(const std::weak_ptr<BlockView>& weakView) {
    offeredView_.reset();
    takeOffMap(weakView);
    setEditorShown(true);
}

void PresetWindow::takeOffMap(const std::weak_ptr<BlockView>& weakView) {
    const auto view = weakView.lock();
    MapView* map = mapView();
    // A view already off the map has no parent and is left alone, so a late refusal does not
    // remove it twice.
    if (view && map && view->parent()) map->removeBlockView(view);
}

void PresetWindow::setEditorShown(bool shown) {
    setVisible(shown);
    // The backdrop has its own visibility, so it is hidden too; otherwise the map would stay
    // dimmed while a copy is placed.
    if (black()) black()->setVisible(shown);
}

// ---- Closing ----

void PresetWindow::removedFromStage() {
    if (MapView* map = mapView()) {
        if (const auto offered = offeredView_.lock()) {
            // Only a panel holding this editor's copy is removed; one opened for another view
            // stays. The panel goes before the view it refers to.
            if (const auto& panel = map->movingPanel(); panel && panel->blockView() == offered) {
                panel->removeFromParent(true);
            }
            takeOffMap(offered);
        }
        map->setMapLogViewTouchable(true);
    }
    offeredView_.reset();
    // The children are disposed before the pointers to them are dropped; afterwards scroller(),
    // grid() and button() give null.
    removeChildren(0, -1, true);
    scroller_.reset();
    grid_.reset();
    buttons_.clear();
}

}  // namespace orvo
