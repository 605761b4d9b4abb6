/*
 * Shows the monuments on sale as a horizontal row of cards and builds the chosen one in place of a
 * rented plot. build() lays out an empty list and a disabled close button; start() fills the row
 * and connects the card and close events. A chosen card reaches buildMonument(), which checks the
 * plot and the costs, frees the plot, buys the monument and closes the window.
 */
#include "ui/window/MonumentWindow.h"

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/blockView/BlockView.h"
#include "platform/core/Log.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/blockSale/MonumentSymbol.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr int kColumnGap = 10;
constexpr int kMaxCards = 100;
constexpr int kListHeight = 400;
constexpr int kGridGap = 267;
constexpr double kListY = 100;
// The close button's centre, in from the top right corner.
constexpr double kCloseInset = 40;
}  // namespace

MonumentWindow::MonumentWindow(const std::shared_ptr<BlockView>& rentView)
    : AtlasWindow(-1, -1, ATLAS_FILE), rentView_(rentView) {}

MonumentWindow::~MonumentWindow() = default;

void MonumentWindow::build() {
    // One row of up to 100 columns, so the cards run sideways to suit the horizontal scroller.
    grid_ = std::make_shared<GridContainer>(MonumentSymbol::WIDTH, MonumentSymbol::HEIGHT, kMaxCards, 1, kColumnGap);
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), pw(), kListHeight, "horizontal",
                                               platform::Rectangle(0, 0, pw(), kListHeight), kGridGap);
    scroller_->setY(kListY);
    scroller_->add(grid_);
    addChild(scroller_);
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    // With the pivot in its middle the button shrinks towards its centre when pressed, and
    // setPosition() below places that centre, not the corner.
    closeBtn_->setPivot(closeBtn_->width() * 0.5, closeBtn_->height() * 0.5);
    closeBtn_->setPosition(pw() - kCloseInset, kCloseInset);
    // Stays disabled until fillCards() has put the cards in place.
    closeBtn_->setEnabled(false);
    addChild(closeBtn_);
}

// Relies on build() having run: the scroller, the grid and the close button are used without a
// null test.
void MonumentWindow::start() {
    Window::start();
    fillCards();
    onCardEvent<MonumentSymbol>(MonumentSymbol::TRIGGERED, [this](const MonumentSymbol& card) { buildMonument(card); });
    SuperManager::eventManager().addButtonTriggerEvent(
        *closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
}

// Every listed monument can be chosen: no level or count check applies to a rented plot.
void MonumentWindow::fillCards() {
    scroller_->clear();
    const TextureAssetHelper* helper = atlas().assetHelper();
    if (!helper) return;
    for (const auto& sale : BlockSaleCatalog::salesOfType(BlockSale::MONUMENT)) grid_->add(MonumentSymbol::make(*helper, sale, true));
    closeBtn_->setEnabled(true);
    // Sent once the cards are in the grid; without an asset helper the method has returned earlier
    // and no COMPLETE goes out.
    dispatchEventWith(COMPLETE, false);
    scroller_->updateContentBounds();
    // A row shorter than the screen stands in its middle.
    scroller_->resize();
    // Uses the width as it stands after resize(), so it must come last: a row 800 wide on a screen
    // of 1280 starts at x = 240.
    scroller_->setX((pw() - scroller_->pw()) / 2);
}

// The price is tested before the plot is freed: freed first, a purchase refused for want of goods
// would leave the plot gone and nothing in its place.
void MonumentWindow::buildMonument(const MonumentSymbol& card) {
    const auto option = card.blockSaleOption();
    const auto plot = rentView();
    // Null both when the plot's view is gone and when its block is not a MapPreset. The shared_ptr
    // also keeps the preset alive while it is being removed from the player's records.
    const auto preset = plot ? std::dynamic_pointer_cast<MapPreset>(plot->hasBlock()) : nullptr;
    Me* me = SuperManager::me();
    if (!option || !preset || !me) {
        platform::logWarning("monument: the plot, its preset or the player is gone; nothing is built");
        return;
    }
    if (!me->hasCosts(option->costs())) {
        // The window stays open and the plot untouched, so another card can still be chosen.
        SuperManager::windowManager().openAlert(ITEMS_SHORT_TEXT);
        return;
    }
    me->removeMapPreset(*preset, 0);
    SuperManager::gameFrame().buyBlockView(plot, card.blockSale(), option);
    dispatchCloseEvent();
}

void MonumentWindow::removedFromStage() {
    // The grid is null if the window leaves the stage before build(). The cards, made with the
    // atlas's helper, are cleared before the base class cleans up.
    if (grid_) grid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
