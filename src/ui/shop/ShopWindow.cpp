/*
 * Shows the waiting guests as a row of cards and turns touches on them into sales and send-aways.
 * Building makes an empty strip, starting fills it from the map's line and joins the ticker, and
 * each tick looks for guests who have arrived since. A served or skipped card stays in the grid
 * while it slides out, so the number of cards can for a moment exceed the number of guests.
 * Leaving the stage ends the ticking and clears the cards.
 */
#include "ui/shop/ShopWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "eventType/TouchEventType.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "map/MapView.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/DialogParts.h"
#include "ui/shop/ShopGuestLogSymbol.h"
#include "ui/shop/ShopGuestServing.h"
#include "ui/shop/ShopWindowEvent.h"

namespace orvo {
namespace {

// The guests in the line of the farm shown, first come first; none off the player's farm.
std::vector<std::shared_ptr<ShopGuestLog>> guestsInLine() {
    MapView* map = MapView::ofGameFrame();
    if (!map) return {};
    auto guests = map->shopGuestManager().findInlineShopGuestLogs();
    // The sort is stable, so guests with equal start times keep the order the manager gave them
    // and do not swap places between rebuilds.
    std::stable_sort(guests.begin(), guests.end(),
                     [](const auto& a, const auto& b) { return a->startTime() < b->startTime(); });
    return guests;
}

}  // namespace

ShopWindow::ShopWindow(int pw, int ph) : AtlasWindow(pw, ph, ATLAS_FILE) { setUseBlackClose(true); }

ShopWindow::~ShopWindow() = default;

void ShopWindow::build() {
    addStrip();
    addEventListener(ShopWindowEvent::SKIP, lifetime().guard([this](platform::Event& event) { onSkip(event); }));
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - CLOSE_FROM_RIGHT, CLOSE_Y);
}

void ShopWindow::addStrip() {
    const int width = pw();
    grid_ = std::make_shared<GridContainer>(ShopGuestLogSymbol::WIDTH, ShopGuestLogSymbol::HEIGHT,
                                            GridContainer::ONE_ROW_COLUMNS, 1, CARD_GAP);
    // The last argument is one card plus one gap, the distance from one card's left edge to the
    // next.
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), width, STRIP_HEIGHT, "horizontal",
                                               platform::Rectangle(0, 0, width, STRIP_HEIGHT),
                                               ShopGuestLogSymbol::WIDTH + CARD_GAP);
    scroller_->setY(ph() - STRIP_HEIGHT);
    scroller_->add(grid_);
    addChild(scroller_);
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event&) { onTap(); }));
    scroller_->addEventListener(TouchEventType::TOUCH_ENDED,
                                lifetime().guard([this](platform::Event&) { onTouchEnded(); }));
}

void ShopWindow::start() {
    Window::start();
    // With no strip built there is nothing to fill, and the window does not join the ticker
    // either.
    if (!grid_) return;
    buildCards();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void ShopWindow::buildCards() {
    scroller_->clear(true);
    const TextureAssetHelper* atlasHelper = atlas().assetHelper();
    for (const auto& guest : guestsInLine()) grid_->add(ShopGuestLogSymbol::make(atlasHelper, guest));
    fitStrip();
}

// A short strip is centred under the cards it has; a long one starts at the left edge and scrolls.
void ShopWindow::fitStrip() {
    // The bounds go back to the full window width first, because an earlier fit may have shrunk
    // the scroller to fewer cards.
    scroller_->updateBounds(pw(), STRIP_HEIGHT);
    scroller_->updateContentBounds();
    scroller_->resize();
    // In a window 1000 wide, a scroller of 600 gets x = 200; one of 1400 would give -400, which
    // max turns into 0.
    scroller_->setX(std::max(0, pw() - scroller_->pw()) / 2.0);
}

int ShopWindow::inlineGuestCount() const { return int(guestsInLine().size()); }

void ShopWindow::tick() {
    if (!grid_ || isClosing()) return;
    // Only a surplus of guests rebuilds the strip. With 3 cards and one sliding away, 2 guests
    // against 3 children leaves the slide undisturbed. If a new guest arrives meanwhile, 3 against
    // 3 still waits; once the old card is gone, 3 against 2 rebuilds.
    if (inlineGuestCount() > grid_->numChildren()) buildCards();
}

void ShopWindow::refresh() {
    if (grid_) grid_->refresh();
}

void ShopWindow::onTap() {
    if (isClosing()) return;
    // A tap on the gap between cards finds no card and does nothing.
    if (auto* card = scroller_->getAncesstorOfTouchTargetByClass<ShopGuestLogSymbol>()) sell(*card);
}

// Once every card is gone, the strip's area closes the window.
void ShopWindow::onTouchEnded() {
    if (grid_->numChildren() == 0) dispatchCloseEvent();
}

void ShopWindow::sell(ShopGuestLogSymbol& card) {
    const auto log = card.shopGuestLog();
    if (!log || !ShopGuestServing::maySell(*log)) return;
    // The card is changed only after maySell agrees, so a refused sale leaves it as it was and
    // still touchable.
    card.please();
    slideAway(card);
    ShopGuestServing::sell(log, card.localToGlobal({0, 0}), *this);
    // The sale took goods that other cards' orders may need, so their counts have to be brought up
    // to date.
    refresh();
}

void ShopWindow::onSkip(platform::Event& event) {
    auto* card = dynamic_cast<ShopGuestLogSymbol*>(event.target());
    // The event is accepted only from a card that sits directly in this window's grid.
    if (!card || card->parent() != grid_.get()) return;
    const auto log = card->shopGuestLog();
    if (!log) return;
    card->angry();
    slideAway(*card);
    ShopGuestServing::sendAway(log);
}

void ShopWindow::slideAway(ShopGuestLogSymbol& card) {
    card.hideOrder();
    // The card remains on the stage for the delay and the slide, 0.4 seconds together;
    // untouchable, it cannot be tapped into a second sale.
    card.setTouchable(false);
    const auto shared = std::static_pointer_cast<ShopGuestLogSymbol>(card.shared_from_this());
    platform::TweenOptions slide;
    slide.delaySeconds = SLIDE_DELAY;
    // The callback holds the card weakly, so it does not keep it alive, and does nothing if the
    // card has already been destroyed.
    slide.onComplete = [weakCard = std::weak_ptr<ShopGuestLogSymbol>(shared)] {
        if (const auto gone = weakCard.lock()) gone->removeFromParent(true);
    };
    SuperManager::gameFrame().juggler().tween(shared, SLIDE_SECONDS, {{"y", card.y() + SLIDE_DISTANCE}}, slide);
}

void ShopWindow::removedFromStage() {
    // The window leaves the ticker before its cards are cleared, so no tick finds an emptied grid
    // and builds them again.
    SuperManager::ticker().remove(this);
    if (grid_) grid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
