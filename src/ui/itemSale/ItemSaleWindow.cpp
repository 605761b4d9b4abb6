/*
 * Builds the tabs, the offer-wall button and one row of cards, and turns card taps into purchases.
 * shopType_ links the parts: a tab tap changes it, then the tabs are recoloured and the row is
 * refilled from it. The first cards are listed in start(), which also attaches the touch manager
 * to the grid, so the window must have been built on the stage by then.
 */
#include "ui/itemSale/ItemSaleWindow.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "data/meta/ItemSale.h"
#include "log/Me.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/itemSale/ItemSaleSymbol.h"

namespace orvo {

namespace {

constexpr const char* kTabLabels[] = {"코인", "스페셜", "묶음"};
// Labels, types and tabs_ share one index, so a new tab needs an entry at the same place in both
// arrays.
constexpr int kTabTypes[] = {ItemSaleWindow::COIN_OFFERS, ItemSaleWindow::SPECIAL_OFFERS,
                             ItemSaleWindow::BUNDLE_OFFERS};
constexpr int kTabLabelSize = 36;
constexpr double kMargin = 40;
constexpr double kTabsY = 60;
constexpr double kTabPitch = ItemSaleWindow::TAB_WIDTH + 20;
// The cards start 60 below the tabs: 60 + 80 + 60 = 200.
constexpr double kGridY = kTabsY + ItemSaleWindow::TAB_HEIGHT + 60;

}  // namespace

ItemSaleWindow::ItemSaleWindow(int pw, int ph, int shopType) : Window(pw, ph), shopType_(shopType) {
    // The shop has no close button: its backdrop, all around the cards and buttons, closes it.
    setUseBlackClose(true);
}

ItemSaleWindow::~ItemSaleWindow() = default;

const std::shared_ptr<platform::Button>& ItemSaleWindow::tabButton(int type) const {
    // The method returns a reference, so an unknown type needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<platform::Button> none;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (kTabTypes[i] == type) return tabs_[i];
    return none;
}

void ItemSaleWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    build();
    ready();
}

void ItemSaleWindow::build() {
    addButtons();
    addGrid();
    markTab();
}

void ItemSaleWindow::addButtons() {
    const DisplayObjectHelper& helper = Helper::displayObjectHelper();
    for (std::size_t i = 0; i < std::size(kTabLabels); ++i) {
        auto tab = helper.createDummyButton(TAB_WIDTH, TAB_HEIGHT, kTabLabels[i]);
        // With a pitch of 200 + 20 the three tabs stand at x = 40, 260 and 480.
        tab->setPosition(kMargin + double(i) * kTabPitch, kTabsY);
        addChild(tab);
        tabs_.push_back(tab);
    }
    offerBtn_ = helper.createDummyButton(TAB_WIDTH, TAB_HEIGHT, OFFER_WALL_TEXT);
    offerBtn_->setPosition(pw() - kMargin - TAB_WIDTH, kTabsY);
    addChild(offerBtn_);
    // A copy, because tabs_ must stay as long as kTabTypes: the offer button has no type of its
    // own.
    std::vector<std::shared_ptr<platform::Button>> buttons = tabs_;
    buttons.push_back(offerBtn_);
    for (const auto& button : buttons) {
        EventManager::current().addButtonTriggerEvent(
            *button, lifetime().guard([this, pressed = std::weak_ptr<platform::Button>(button)](platform::Event&) {
                if (auto shown = pressed.lock()) onTriggered(*shown);
            }));
    }
}

void ItemSaleWindow::addGrid() {
    grid_ = std::make_shared<GridContainer>(ItemSaleSymbol::WIDTH, ItemSaleSymbol::HEIGHT,
                                            GridContainer::ONE_ROW_COLUMNS, 1, CELL_GAP);
    grid_->setPosition(kMargin, kGridY);
    addChild(grid_);
}

void ItemSaleWindow::onTriggered(const platform::Button& button) {
    // Buttons are told apart by address. The offer wall leaves the chosen tab and the cards as
    // they are.
    if (&button == offerBtn_.get()) {
        SuperManager::nativeBridge().showOfferWall();
        return;
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].get() == &button) shopType_ = kTabTypes[i];
    markTab();
    listOffers();
}

void ItemSaleWindow::markTab() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // This is a copy, so the new size and colour take effect only through setTextFormat().
        auto format = tabs_[i]->textFormat();
        format.size = kTabLabelSize;
        format.color = kTabTypes[i] == shopType_ ? SELECTED_TAB_COLOR : TAB_COLOR;
        tabs_[i]->setTextFormat(format);
    }
}

// Every available offer of the kind, in table order, left to right in one row; the row runs on past
// the screen's right edge when there are more than fit.
void ItemSaleWindow::listOffers() {
    grid_->clear();
    for (const auto& sale : DataManager::current().getItemSales(shopType_))
        grid_->add(ItemSaleSymbol::make(ItemSaleSymbol::WIDTH, ItemSaleSymbol::HEIGHT, sale));
}

void ItemSaleWindow::start() {
    Window::start();
    listOffers();
    // Watches the grid rather than single cards, so it need not be made again when a tab refills
    // the row.
    cellTouches_ = std::make_unique<TouchManager>(grid_);
    cellTouches_->setTapFunc(lifetime().guard([this](platform::TouchEvent&) { onCellTapped(); }));
}

void ItemSaleWindow::onCellTapped() {
    // A tap that lands while the shop is closing must not buy anything.
    if (isClosing()) return;
    auto* cell = cellTouches_->getAncesstorOfTouchTargetByClass<ItemSaleSymbol>();
    if (!cell) return;
    if (const auto sale = cell->itemSale()) buy(*sale);
}

// A price the player cannot pay is refused silently: the shop's offers are only ever an exchange the
// player chose, and nothing explains itself better than the price on the card.
void ItemSaleWindow::buy(ItemSale& itemSale) {
    Me* me = SuperManager::me();
    // Checked before anything changes, so a refused offer takes nothing and gives nothing.
    if (!me || !me->hasCosts(itemSale.costs())) return;
    me->costItems(itemSale.costs());
    me->gainItems(itemSale.gains());
    // Saved after both steps, so this save holds the payment together with the goods.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().saveLocal();
}

}  // namespace orvo
