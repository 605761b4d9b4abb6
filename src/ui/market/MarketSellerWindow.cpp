#include "ui/market/MarketSellerWindow.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/market/MySellingSymbol.h"
#include "ui/selling/InvenSelectEventType.h"
#include "ui/window/InvenWindow.h"

namespace orvo {

namespace {
constexpr const char* kRemovedFromStage = "removedFromStage";
constexpr double kGridAboveBottom = 455;
constexpr double kCloseInset = 60;
constexpr int kGridWidth = MarketSellerWindow::COLUMNS * MySellingSymbol::WIDTH +
                           (MarketSellerWindow::COLUMNS - 1) * MarketSellerWindow::GAP;

Me* player() { return SuperManager::me(); }
}  // namespace

MarketSellerWindow::MarketSellerWindow(int pw, int ph, SellerPtr seller)
    : AtlasWindow(pw, ph, ATLAS_FILE), seller_(std::move(seller)) {}

MarketSellerWindow::~MarketSellerWindow() {
    stopListening();
    SuperManager::ticker().remove(this);
}

bool MarketSellerWindow::isMySeller() const {
    const Me* me = player();
    if (!me || me->objectId().empty() || !seller_) return false;
    return seller_->playerID() == me->objectId();
}

MySellingSymbol* MarketSellerWindow::selectedSymbol() const { return selectedSymbol_.lock().get(); }

void MarketSellerWindow::build() {
    addBack();
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
    addGrid();
    cellTouches_ = std::make_unique<TouchManager>(grid_);
    cellTouches_->setTapFunc(lifetime().guard([this](platform::TouchEvent&) { onCellTapped(); }));
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

// The stall along the bottom of the screen, its shelves behind the two rows of cells.
void MarketSellerWindow::addBack() {
    auto back = atlas().image(BACK_PICTURE);
    if (!back) return;
    back->setScale(BACK_SCALE);
    back->setPosition((pw() - back->width()) * 0.5, ph() - back->height());
    back->setTouchable(false);
    addChild(back);
}

void MarketSellerWindow::addGrid() {
    grid_ = std::make_shared<GridContainer>(MySellingSymbol::WIDTH, MySellingSymbol::HEIGHT, COLUMNS, ROWS, GAP, GAP);
    grid_->setPosition((pw() - kGridWidth) * 0.5, ph() - kGridAboveBottom);
    addChild(grid_);
    refresh();
}

void MarketSellerWindow::refresh() {
    if (!grid_) return;
    grid_->clear();
    if (!seller_) return;
    const bool readOnly = !isMySeller();
    for (const auto& slot : seller_->sellings()) grid_->add(MySellingSymbol::make(slot, readOnly));
}

// No store holds the own seller, so its fetch brings nothing and the grid keeps its slots.
void MarketSellerWindow::tick() {
    redrawOutOfDateCells();
    Me* me = player();
    if (!me || !me->isMySellerTime()) return;
    std::weak_ptr<MarketSellerWindow> weak = std::static_pointer_cast<MarketSellerWindow>(shared_from_this());
    me->findMySeller([weak] {
        if (auto window = weak.lock()) window->refresh();
    });
}

// A slot whose 12 hours run out while the window is open is drawn sold off at once, with the coins
// its collection pays.
void MarketSellerWindow::redrawOutOfDateCells() {
    if (!grid_) return;
    for (const auto& symbol : grid_->symbols()) {
        auto* cell = dynamic_cast<MySellingSymbol*>(symbol.get());
        if (cell && cell->isOutOfDate()) cell->refresh();
    }
}

void MarketSellerWindow::onCellTapped() {
    if (!wasStarted() || isClosing() || !isMySeller()) return;
    auto* cell = cellTouches_->getAncesstorOfTouchTargetByClass<MySellingSymbol>();
    const auto slot = cell ? cell->selling() : nullptr;
    if (!slot || !cell->touchable() || slot->isLocked()) return;
    if (slot->isEmpty()) {
        chooseGoodsFor(*cell);
    } else if (slot->isSold()) {
        collect(*cell);
    }
}

void MarketSellerWindow::chooseGoodsFor(MySellingSymbol& cell) {
    selectedSymbol_ = std::static_pointer_cast<MySellingSymbol>(cell.shared_from_this());
    const auto invenWindow = SuperManager::windowManager().openInvenSelectWindow();
    if (!invenWindow) {
        selectedSymbol_.reset();
        return;
    }
    listenForGoods(*invenWindow);
}

// The selector's events bubble up to the root. Once the silo has gone, chosen or not, the choice is
// over: a later choice of the silo belongs to whoever opened it then.
void MarketSellerWindow::listenForGoods(InvenWindow& invenWindow) {
    stopListening();
    auto& root = SuperManager::gameFrame().main();
    selectedListener_ = root.addEventListener(InvenSelectEventType::SELECTED, lifetime().guard([this](platform::Event& event) {
        if (const auto* selection = event.dataAs<InvenSelection>()) onGoodsSelected(*selection);
    }));
    canceledListener_ = root.addEventListener(InvenSelectEventType::CANCELED,
                                              lifetime().guard([this](platform::Event&) { closeInvenWindow(); }));
    listenedInvenWindow_ = &invenWindow;
    invenWindow.addEventListener(kRemovedFromStage, lifetime().guard([this, gone = &invenWindow](platform::Event&) {
        if (gone != listenedInvenWindow_) return;
        stopListening();
        selectedSymbol_.reset();
    }));
}

void MarketSellerWindow::stopListening() {
    if (!listenedInvenWindow_) return;
    if (SuperManager::hasGameFrame()) {
        auto& root = SuperManager::gameFrame().main();
        root.removeEventListener(InvenSelectEventType::SELECTED, selectedListener_);
        root.removeEventListener(InvenSelectEventType::CANCELED, canceledListener_);
    }
    selectedListener_ = canceledListener_ = 0;
    listenedInvenWindow_ = nullptr;
}

// One listing per choice: the cell is forgotten at once, so a second "등록" before the silo has gone
// takes no goods again.
void MarketSellerWindow::onGoodsSelected(const InvenSelection& selection) {
    const auto cell = selectedSymbol_.lock();
    selectedSymbol_.reset();
    stopListening();
    if (cell && cell->selling() && cell->selling()->isEmpty()) list(*cell, selection);
    closeInvenWindow();
}

// The selector's goods and price are its own, changing with its controls: the slot takes copies.
void MarketSellerWindow::list(MySellingSymbol& cell, const InvenSelection& selection) {
    Me* me = player();
    const auto& goods = selection.dataQty;
    const auto& price = selection.cost;
    if (!me || !goods || goods->key().empty() || !price) return;
    const auto slot = cell.selling();
    slot->reset(DataQty::make(goods->key(), goods->qty()), DataQty::make(price->key(), price->qty()),
                SuperManager::ticker().currentTime(), Selling::SELLING_PHASE);
    me->costItem(goods->key(), -std::int64_t{goods->qty()});
    cell.refresh();
    sendSlotChange(*slot, slot->toJSON());
}

// Paid, emptied and announced in one step; without a store to answer, the change is settled at once
// and the cell takes touches again, drawn empty.
void MarketSellerWindow::collect(MySellingSymbol& cell) {
    Me* me = player();
    if (!me) return;
    cell.setTouchable(false);
    const auto slot = cell.selling();
    const std::int64_t due = slot->coinsDue();
    me->gainItem(Param::COIN_KEY, due, true);
    slot->complete();
    sendSlotChange(*slot, nullptr);
    const platform::Point from = cell.localToGlobal({MySellingSymbol::WIDTH * 0.5, MySellingSymbol::HEIGHT * 0.5});
    const int flying = static_cast<int>(std::min<std::int64_t>(due, INT32_MAX));
    SuperManager::uiManager().showFlyingSymbols({DataQty::make(Param::COIN_KEY, flying)}, from);
    cell.setTouchable(true);
    cell.refresh();
}

void MarketSellerWindow::sendSlotChange(const Selling& slot, nlohmann::json slotValue) {
    nlohmann::json change{{Seller::slotKey(slot.idx()), std::move(slotValue)},
                          {Seller::phaseKey(slot.idx()), slot.phase()}};
    dispatchEventWith(SLOT_CHANGE, false, change);
}

void MarketSellerWindow::closeInvenWindow() {
    if (!SuperManager::hasGameFrame()) return;
    const auto& layer = SuperManager::gameFrame().windowContainer();
    if (auto* invenWindow = ContainerHelper(SuperManager::gameFrame().juggler()).getChildByClass<InvenWindow>(layer))
        invenWindow->close();
}

void MarketSellerWindow::removedFromStage() {
    SuperManager::ticker().remove(this);
    stopListening();
    selectedSymbol_.reset();
    cellTouches_.reset();
    if (grid_) grid_->clear();
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
