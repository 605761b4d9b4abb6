/*
 * Lists the player's goods by tab, the largest quantities first, beside either the silo gauge with
 * its upgrade button or, in selling mode, a selector. Building adds the parts in drawing order and
 * then selects the first tab. Selecting a tab is the one path that fills the grid: it moves the
 * marker, empties the grid and makes a cell for each record that fits. A cell carries its record,
 * by which a tap reaches the selector. An upgrade is paid in another window, whose callback
 * changes the player's records even if this window has gone by then.
 */
#include "ui/window/InvenWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/TextManager.h"
#include "data/block/Block.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "data/meta/Upgrade.h"
#include "eventType/TouchEventType.h"
#include "log/Me.h"
#include "log/object/UpgradeLog.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "map/blockView/BlockView.h"
#include "map/manager/BlockManager.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/widget/TabRow.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gage/BarGageBody.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
// The list.
constexpr int kListX = 77;
constexpr int kListY = 191;
constexpr int kListWidth = 560;
constexpr int kListHeight = 360;
constexpr int kListBackMargin = 5;
constexpr int kColumns = 3;
constexpr int kMaxRows = 100;
constexpr int kGridCellHeight = 120;
constexpr int kRowGap = 20;
constexpr double kIconScale = 0.9;
constexpr unsigned kQtyFontSize = 42;
constexpr std::uint32_t kQtyColor = 0x111111;
constexpr double kPressedIconScale = 1.1;
// The tabs.
const TabRow kTabRow(188, 110, 109, 144);
constexpr double kMarkerStartScale = 0.1;
constexpr double kMarkerSeconds = 0.1;
constexpr double kCoverY = -56;
// The silo gauge sits left of the window, the upgrade button on its right end.
constexpr int kGageWidth = 343;
constexpr int kGageHeight = 86;
constexpr double kGageX = -360;
// Added to half the window's height: a window 700 high has its gauge at 350 + 240 = 590.
constexpr double kGageBelowMiddle = 240;
constexpr double kBarX = 10;
constexpr double kBarY = 30;
// Counted from the gauge's corner: -360 + 300 puts the button's centre at x = -60, just inside the
// gauge's right end at -360 + 343 = -17.
constexpr double kUpgradeX = 300;
constexpr double kUpgradeY = 43;
constexpr int kStandInButtonSize = 76;
// Selling mode: the selector left of the goods.
constexpr double kSelectorX = -420;
constexpr double kSelectorYShare = 0.1;

constexpr const char* kGageBack = "inven_gage.png";
constexpr const char* kGageBar = "inven_gage_back.png";
constexpr const char* kUpgradeButton = "inven_upgrade_btn.png";
constexpr const char* kTabBack = "inven_cate_default_back.png";
constexpr const char* kTabMarker = "inven_cate_selected.png";
constexpr const char* kCover = "inven_cover.png";

// The tab's name is part of its picture names: "fruit" gives "inven_cate_fruit.png" and
// "inven_cate_fruit_text.png". Renaming a tab therefore also means renaming its pictures and its
// case in isListedIn.
std::string tabPicture(const std::string& tab) { return "inven_cate_" + tab + ".png"; }
std::string captionPicture(const std::string& tab) { return "inven_cate_" + tab + "_text.png"; }

// A picture of the main atlas, pivot as given; null while the atlas lacks it (a missing frame
// piece is better left out than covering the goods with a stand-in).
std::shared_ptr<platform::Image> mainImage(const std::string& name, bool centred) {
    auto texture = DialogParts::mainTexture(name);
    if (!texture) return nullptr;
    auto image = std::make_shared<platform::Image>(texture);
    if (centred) image->setPivot(image->width() * 0.5, image->height() * 0.5);
    image->setTouchable(false);
    return image;
}

// Unlike mainImage this gives a button even when the atlas lacks the picture, since a control must
// stay there to be pressed. With the pivot in the middle, a position means the button's centre.
std::shared_ptr<platform::Button> centredButton(const std::string& picture) {
    auto button = std::make_shared<platform::Button>(
        DialogParts::mainTextureOrStandIn(picture, kStandInButtonSize, kStandInButtonSize));
    button->setPivot(button->width() * 0.5, button->height() * 0.5);
    return button;
}

// Goods of a tab: crops and fruit, products and coupons; the parameters, gacha dolls and ginseng
// never show.
bool isListedIn(const std::string& tab, const DataPtr& data) {
    // A cast of null data gives null, so a record without data is listed under no tab.
    const bool fruit = std::dynamic_pointer_cast<Fruit>(data) != nullptr;
    const bool product = std::dynamic_pointer_cast<Product>(data) != nullptr;
    const bool coupon = std::dynamic_pointer_cast<Coupon>(data) != nullptr;
    if (tab == "fruit") return fruit;
    if (tab == "product") return product;
    if (tab == "special") return coupon;
    // Any other tab name takes all three kinds together.
    return fruit || product || coupon;
}

}  // namespace

InvenWindow::InvenWindow(int pw, int ph, const std::shared_ptr<BlockView>& blockView)
    : Window(pw, ph), blockView_(blockView) {}

InvenWindow::~InvenWindow() = default;

void InvenWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    build();
    ready();
}

void InvenWindow::build() {
    addChild(holder_);
    auto listBack = std::make_shared<platform::Quad>(kListWidth + 2 * kListBackMargin,
                                                     kListHeight + 2 * kListBackMargin, 0xFFFFFF);
    listBack->setPosition(kListX - kListBackMargin, kListY - kListBackMargin);
    holder_->addChild(listBack);
    // Made here but added only in addTabs, where its place in the drawing order is decided.
    tabMarker_ = mainImage(kTabMarker, true);
    // The gauge must come before the upgrade button, which takes its position from it, and the
    // list before the tabs, whose cover is drawn over it.
    addGage();
    addUpgradeButton();
    addList();
    wireListTouches();
    addTabs();
    // Comes last because selectTab does nothing until both the tab buttons and the grid exist.
    selectTab(TABS[0]);
}

void InvenWindow::addGage() {
    const Me* me = SuperManager::me();
    // Without a player the gauge starts at 0 of the base capacity.
    siloGage_ = std::make_shared<BarGageBody>(kGageWidth, kGageHeight, mainImage(kGageBack, false),
                                              TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(),
                                              mainImage(kGageBar, false), me ? me->siloQty() : 0, 0,
                                              me ? me->maxSiloQty() : Me::BASE_SILO_QTY);
    siloGage_->barHolder()->setPosition(kBarX, kBarY);
    // The label reads over the bar, clear of the upgrade button on the right.
    if (const auto& bar = siloGage_->bar()) {
        siloGage_->labelTF()->setPosition(kBarX, kBarY);
        siloGage_->labelTF()->setWidth(bar->width());
        siloGage_->labelTF()->setHeight(bar->height());
    }
    siloGage_->setPosition(kGageX, ph() / 2.0 + kGageBelowMiddle);
    // Hidden until start() knows whether there is a selector, so the gauge does not flash up in
    // selling mode.
    siloGage_->setVisible(false);
    holder_->addChild(siloGage_);
    updateGage();
}

void InvenWindow::addUpgradeButton() {
    upgradeBtn_ = centredButton(kUpgradeButton);
    upgradeBtn_->setUseScaleWhenDown(false);
    upgradeBtn_->setPosition(siloGage_->x() + kUpgradeX, siloGage_->y() + kUpgradeY);
    upgradeBtn_->setVisible(false);
    holder_->addChild(upgradeBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*upgradeBtn_,
                                                       lifetime().guard([this](platform::Event&) { onUpgrade(); }));
}

void InvenWindow::addList() {
    grid_ = std::make_shared<GridContainer>(SYMBOL_WIDTH, kGridCellHeight, kColumns, kMaxRows, 0, kRowGap,
                                            Padding(20, 10, 20, 10));
    auto& juggler = SuperManager::gameFrame().juggler();
    scroller_ = std::make_shared<GridScroller>(juggler, kListWidth, kListHeight, "vertical",
                                               platform::Rectangle(0, 0, kListWidth, kListHeight));
    scroller_->setPosition(kListX, kListY);
    scroller_->add(grid_);
    holder_->addChild(scroller_);
    // The tooltips show in the window layer, above every window.
    if (auto* layer = parent()) {
        toolTips_ = std::make_unique<ToolTipTouchHelper>(
            grid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer->shared_from_this()));
    }
}

void InvenWindow::wireListTouches() {
    // Drops the event, which these handlers do not need, and ties each call to the window's
    // lifetime.
    auto guard = [this](auto call) { return lifetime().guard([call](platform::Event&) { call(); }); };
    scroller_->addEventListener(TouchEventType::TOUCH_BEGAN, guard([this] { onCellTouched(true); }));
    // A move counts as a release: once the finger starts to scroll, the pressed icon goes back to
    // its size.
    scroller_->addEventListener(TouchEventType::TOUCH_MOVED, guard([this] { onCellTouched(false); }));
    scroller_->addEventListener(TouchEventType::TOUCH_ENDED, guard([this] { onCellTouched(false); }));
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event& event) {
        // The list deals with the tap itself, so it does not bubble on to the window's parents.
        event.stopPropagation();
        onCellTapped();
    }));
}

void InvenWindow::addTabs() {
    // Added after the list and before the tabs, so it frames the goods without hiding the tabs.
    if (auto cover = mainImage(kCover, false)) {
        cover->setPosition(0, kCoverY);
        holder_->addChild(cover);
    }
    // Backs, marker, buttons and captions are added in separate passes. In a single loop the back
    // of a later tab would lie over the marker and over its neighbour's parts; this way the marker
    // lies above every back and below every button.
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        if (auto back = mainImage(kTabBack, true)) {
            kTabRow.placeTab(*back, i);
            holder_->addChild(back);
        }
    }
    if (tabMarker_) holder_->addChild(tabMarker_);
    auto& events = SuperManager::eventManager();
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        auto tab = centredButton(tabPicture(TABS[i]));
        // tabButton finds the button by this name.
        tab->setName(TABS[i]);
        kTabRow.placeTab(*tab, i);
        holder_->addChild(tab);
        const std::string name = TABS[i];
        events.addButtonTriggerEvent(*tab, lifetime().guard([this, name](platform::Event&) { selectTab(name); }));
        // Moved last, since the local pointer is empty afterwards.
        tabButtons_[i] = std::move(tab);
    }
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        if (auto caption = mainImage(captionPicture(TABS[i]), true)) {
            kTabRow.placeCaption(*caption, i);
            holder_->addChild(caption);
        }
    }
}

// Null for an unknown name, and for every name before addTabs has filled the slots.
std::shared_ptr<platform::Button> InvenWindow::tabButton(const std::string& tabName) const {
    for (const auto& tab : tabButtons_)
        if (tab && tab->name() == tabName) return tab;
    return nullptr;
}

void InvenWindow::start() {
    setUseBlackClose(true);
    Window::start();
    // Lists the goods afresh, so quantities that changed since the build are right when the window
    // shows.
    selectTab(TABS[0]);
    // In selling mode the gauge and the upgrade button keep the hidden state they were built with.
    if (invenSelectPanel_) return;
    siloGage_->setVisible(true);
    upgradeBtn_->setVisible(true);
}

void InvenWindow::showSelector() {
    // A second call keeps the selector already there, along with what it shows.
    if (invenSelectPanel_) return;
    invenSelectPanel_ = std::make_shared<InvenSelectPanel>();
    invenSelectPanel_->setPosition(kSelectorX, ph() * kSelectorYShare);
    invenSelectPanel_->setTouchable(true);
    holder_->addChild(invenSelectPanel_);
    // The checks allow a call before the build, when neither part exists. Both are then built
    // hidden, and start() leaves them so because the selector is set.
    if (siloGage_) siloGage_->setVisible(false);
    if (upgradeBtn_) upgradeBtn_->setVisible(false);
}

void InvenWindow::updateGage(double /*tweenDuration: the silo gauge always shows at once*/) {
    const Me* me = SuperManager::me();
    if (!siloGage_ || !me) return;
    // The capacity goes first, so the new quantity is not set against the old maximum after an
    // upgrade.
    siloGage_->setMax(me->maxSiloQty());
    siloGage_->updateValue(me->siloQty());
}

void InvenWindow::selectTab(const std::string& tabName) {
    const auto tab = tabButton(tabName);
    // An unknown tab leaves the marker, the selected name and the list as they were.
    if (!tab || !grid_) return;
    moveTabMarkerTo(*tab);
    // Set before the listing, which filters by it.
    selectedTab_ = tabName;
    listGoods();
}

void InvenWindow::moveTabMarkerTo(const platform::Button& tab) {
    if (!tabMarker_) return;
    TabRow::popMarker(SuperManager::gameFrame().juggler(), tabMarker_, tab, kMarkerStartScale, kMarkerSeconds);
}

// Equal quantities go by key, so the order is the same on every opening.
void InvenWindow::listGoods() {
    grid_->clear(true);
    // Both refer to cells of the old list. Once they are dropped, a touch that ends after a tab
    // change finds no icon to scale back.
    selectedSymbol_.reset();
    pressedSymbol_.reset();
    const Me* me = SuperManager::me();
    std::vector<DataLogPtr> records = me ? me->allItems() : std::vector<DataLogPtr>{};
    std::sort(records.begin(), records.end(), [](const DataLogPtr& a, const DataLogPtr& b) {
        // Quantities 3, 7 and 3 under the keys "b", "c" and "a" come out as "c", "a", "b".
        return a->qty() != b->qty() ? a->qty() > b->qty() : a->key() < b->key();
    });
    for (const auto& record : records) {
        // A record can remain with nothing left of its goods; it gets no cell.
        if (record->qty() <= 0 || !isListedIn(selectedTab_, record->data())) continue;
        grid_->add(makeIconTextSymbol(SYMBOL_WIDTH, SYMBOL_HEIGHT, record));
    }
    // Tabs differ in their number of cells, so the scroll range has to be measured again after
    // each filling.
    scroller_->updateContentBounds();
}

std::shared_ptr<IconTextSymbol> InvenWindow::makeIconTextSymbol(int pw, int ph, const DataLogPtr& dataLog) {
    const DataPtr data = dataLog->data();
    auto cell = std::make_shared<IconTextSymbol>(pw, ph, SymbolHelper::makeIcon(data.get()), kIconScale, true,
                                                 kQtyFontSize, FontEmbed::ENG_PLAIN, kQtyColor);
    cell->setText(std::to_string(dataLog->qty()));
    // Clear but touchable, so the room between the icon and its quantity takes a tap too.
    auto touchArea = std::make_shared<platform::Quad>(pw, ph, 0xFFFFFF);
    touchArea->setAlpha(0);
    // Index 0 puts it behind the icon and the text, so it takes only the touches that they leave.
    cell->addChildAt(touchArea, 0);
    // The way back from a tapped cell to its record, used in onCellTapped.
    cell->setReferer(dataLog);
    cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(data));
    return cell;
}

void InvenWindow::onCellTouched(bool pressed) {
    if (!pressed) {
        // The cell is held weakly: if the list was refilled during the press, there is nothing to
        // restore.
        if (auto cell = pressedSymbol_.lock(); cell && cell->iconImg()) cell->iconImg()->setScale(cell->iconScale());
        pressedSymbol_.reset();
        return;
    }
    auto* cell = scroller_->getAncesstorOfTouchTargetByClass<IconTextSymbol>();
    if (!cell || !cell->iconImg()) return;
    // Worked out from the cell's own scale, 0.9 * 1.1 = 0.99, and not from the icon's present one,
    // so repeated presses do not add up.
    cell->iconImg()->setScale(cell->iconScale() * kPressedIconScale);
    pressedSymbol_ = std::static_pointer_cast<IconTextSymbol>(cell->shared_from_this());
}

void InvenWindow::onCellTapped() {
    auto* cell = scroller_->getAncesstorOfTouchTargetByClass<IconTextSymbol>();
    // A tap between the cells keeps the earlier selection.
    if (!cell) return;
    selectedSymbol_ = std::static_pointer_cast<IconTextSymbol>(cell->shared_from_this());
    // Outside selling mode a tap only marks the cell as selected.
    if (!invenSelectPanel_) return;
    const auto record = SymbolHelper::refererAs<DataLog>(*cell);
    if (record) invenSelectPanel_->resetData(std::dynamic_pointer_cast<Item>(record->data()));
}

// The dialog pays on its press: the silo changes only when it calls back.
void InvenWindow::onUpgrade() {
    const auto silo = blockView();
    Me* me = SuperManager::me();
    if (!silo || !silo->block() || !me) {
        platform::logWarning("silo upgrade: the silo's map view or the player is missing; nothing to upgrade");
        return;
    }
    const std::string mapRecordKey = silo->hasBlockKey();
    // The upgrade record is filed under the silo's key on the map and is null until the first
    // upgrade, so the next step follows from the block and what has been reached so far.
    const auto record = me->upgradeLogger().findAs<UpgradeLog>(mapRecordKey);
    const auto next = BlockManager::current().getUpgrade(*silo->block(), record.get());
    // With no further upgrade to offer, no window opens.
    if (!next) return;
    const std::string upgradeKey = next->key();
    // The callback takes copies of the two keys and a weak pointer to the window, so it neither
    // keeps the window alive nor relies on it. The upgrade itself goes through regardless, and
    // only the gauge needs the window.
    std::weak_ptr<InvenWindow> weak = std::static_pointer_cast<InvenWindow>(shared_from_this());
    SuperManager::windowManager().openUpgradeWindow(next->costs(), [weak, mapRecordKey, upgradeKey](const DataQtyList& paid) {
        upgradeSilo(mapRecordKey, upgradeKey, paid);
        if (auto window = weak.lock(); window && window->siloGage_) window->updateGage();
    });
}

// The record and the payment are journalled in one step; the gauges then show the new capacity.
void InvenWindow::upgradeSilo(const std::string& mapRecordKey, const std::string& upgradeKey,
                              const DataQtyList& paid) {
    // Fetched again, since the player may have changed or gone while the dialog was open.
    Me* me = SuperManager::me();
    if (!me) return;
    auto record = me->upgradeLogger().findAs<UpgradeLog>(mapRecordKey);
    // The first upgrade creates the record; later ones find it and only replace its upgrade key.
    if (!record) record = std::make_shared<UpgradeLog>(mapRecordKey, upgradeKey);
    record->setUpgradeKey(upgradeKey);
    me->upgradeLogger().add(record);
    me->costItems(paid);
    IGnbContainer* gnb = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    if (gnb) {
        // Both figures are read after the record and the payment are in, so they take in the new
        // upgrade and any goods it cost.
        gnb->setInvenGageMax(me->maxSiloQty());
        gnb->refreshInvenGage(me->siloQty());
    }
}

void InvenWindow::removedFromStage() {
    // The helper works on the grid, so it is disposed before the cells are cleared.
    if (toolTips_) toolTips_->dispose();
    toolTips_.reset();
    if (grid_) grid_->clear(true);
}

}  // namespace orvo
