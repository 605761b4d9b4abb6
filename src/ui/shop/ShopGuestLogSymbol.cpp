/*
 * Lays out a guest's card and carries out its two buttons. Arrival on the stage builds the backs
 * first, then the ShopGuestParts with the order, rewards, figure and buttons, so parts_ doubles as
 * the sign that the card is built. A press comes back through onButton(), which leads to sell() or
 * sendAway(); both change the guest's mood, hand the log to ShopGuestServing and take the card off
 * its parent. refresh() redoes the order and the brighter back while the card stays.
 */
#include "ui/shop/ShopGuestLogSymbol.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/shop/ShopGuestParts.h"
#include "ui/shop/ShopGuestServing.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr std::uint32_t CARD_COLOR = 0xFFFFFF;
constexpr double CARD_ALPHA = 0.7;
// The balloon stands centred across the card's top; the order inside its top, the reward below it,
// the buttons along its bottom edge and the guest under it.
constexpr double BALLOON_X = (ShopGuestLogSymbol::WIDTH - ShopGuestLogSymbol::BALLOON_WIDTH) / 2.0;
constexpr double ORDER_X = (ShopGuestLogSymbol::WIDTH - ShopGuestParts::ORDER_WIDTH) / 2.0;
constexpr double ORDER_Y = 40;
constexpr double REWARD_X = 30;
constexpr double REWARD_Y = 220;
constexpr double BUTTON_GAP = 3;
// The two buttons and their gap are centred: (247 - 2 * 120 - 3) / 2 = 2, which puts the second at
// 2 + 120 + 3 = 125 and its right edge at 245, 2 short of the card's.
constexpr double SKIP_X = (ShopGuestLogSymbol::WIDTH - 2 * ShopGuestLogSymbol::BUTTON_WIDTH - BUTTON_GAP) / 2.0;
constexpr double OK_X = SKIP_X + ShopGuestLogSymbol::BUTTON_WIDTH + BUTTON_GAP;
// From 322 the buttons cover the balloon's bottom edge at 357 and reach 25 past it, to 382.
constexpr double BUTTON_Y = 322;

// The face is a flat colour made here, so the buttons do not depend on the card having an atlas.
std::shared_ptr<platform::Button> makeButton(std::uint32_t color, const char* text) {
    return ShopGuestParts::makeButton(platform::Texture::fromColor(ShopGuestLogSymbol::BUTTON_WIDTH,
                                                                   ShopGuestLogSymbol::BUTTON_HEIGHT, color),
                                      ShopGuestLogSymbol::BUTTON_WIDTH, ShopGuestLogSymbol::BUTTON_HEIGHT, text);
}

}  // namespace

ShopGuestLogSymbol::ShopGuestLogSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<ShopGuestLog> shopGuestLog)
    : GridSymbol(WIDTH, HEIGHT, std::move(shopGuestLog)), assetHelper_(assetHelper) {}

ShopGuestLogSymbol::~ShopGuestLogSymbol() = default;

std::shared_ptr<ShopGuestLogSymbol> ShopGuestLogSymbol::make(const TextureAssetHelper* assetHelper,
                                                             std::shared_ptr<ShopGuestLog> shopGuestLog) {
    return std::make_shared<ShopGuestLogSymbol>(assetHelper, std::move(shopGuestLog));
}

std::shared_ptr<ShopGuestLog> ShopGuestLogSymbol::shopGuestLog() const {
    return SymbolHelper::refererAs<ShopGuestLog>(*this);
}

void ShopGuestLogSymbol::addedToStage() {
    // A card can reach the stage more than once; without this test its parts would be added twice.
    if (parts_) return;
    auto card = std::make_shared<platform::Quad>(WIDTH, HEIGHT, CARD_COLOR);
    card->setAlpha(CARD_ALPHA);
    addChild(card);
    addBacks();
    parts_ = std::make_unique<ShopGuestParts>(
        *this, shopGuestLog(), ShopGuestParts::Look{IconTextSymbol::kDefaultFontColor, false, REWARD_ROW_HEIGHT});
    parts_->addOrder({ORDER_X, ORDER_Y});
    parts_->addRewards({REWARD_X, REWARD_Y});
    parts_->addFigure({WIDTH / 2.0, HEIGHT + FIGURE_BELOW_BOTTOM}, FIGURE_SCALE);
    addButtons();
    // shared_from_this() needs a shared pointer that already owns the card, as make() provides; in
    // the constructor it would throw, so the card joins the ticker here.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
    showEnough();
}

void ShopGuestLogSymbol::addBacks() {
    // The order matters: the brighter back is added second, so it lies over the default one and
    // showEnough() has to switch nothing else.
    defaultBack_ = addBack(DEFAULT_BACK);
    enoughBack_ = addBack(ENOUGH_BACK);
}

// Each back stands on the bottom centre of the balloon's area.
std::shared_ptr<platform::Image> ShopGuestLogSymbol::addBack(const char* picture) {
    const auto texture = assetHelper_ ? assetHelper_->getTexture(picture) : nullptr;
    if (!texture) return nullptr;
    auto back = std::make_shared<platform::Image>(texture);
    // The pivot is the picture's bottom centre, so a picture of another size still stands at (15 +
    // 108.5, 357) and extends upwards and evenly to both sides.
    back->setPivot(texture->width() / 2.0, texture->height());
    back->setPosition(BALLOON_X + BALLOON_WIDTH / 2.0, BALLOON_HEIGHT);
    back->setTouchable(false);
    addChild(back);
    return back;
}

void ShopGuestLogSymbol::addButtons() {
    auto skip = makeButton(SKIP_COLOR, ShopGuestParts::SKIP_TEXT);
    skip->setPosition(SKIP_X, BUTTON_Y);
    auto ok = makeButton(OK_COLOR, ShopGuestParts::OK_TEXT);
    ok->setPosition(OK_X, BUTTON_Y);
    parts_->addButtons(std::move(skip), std::move(ok),
                       lifetime_.guard([this](const platform::Button* pressed) { onButton(pressed); }));
}

void ShopGuestLogSymbol::showEnough() {
    if (!enoughBack_) return;
    const auto log = shopGuestLog();
    const Me* me = SymbolHelper::player();
    // Without a log or a player the brighter back is hidden, just as when the costs are not met.
    enoughBack_->setVisible(log && me && me->hasCosts(log->costs()));
}

void ShopGuestLogSymbol::onButton(const platform::Button* pressed) {
    if (!shopGuestLog() || !pressed || !parts_) return;
    // The pressed button is told by its address; a pointer to neither button does nothing.
    if (pressed == parts_->okBtn().get()) {
        sell();
    } else if (pressed == parts_->skipBtn().get()) {
        sendAway();
    }
}

// As the detail bar serves, the inventory change sent from the strip; the card goes at once.
void ShopGuestLogSymbol::sell() {
    const auto log = shopGuestLog();
    // A refused sale leaves the card where it is, with the guest's mood unchanged.
    if (!ShopGuestServing::maySell(*log)) return;
    please();
    // Removal may drop the last owning reference, and the button callback holds a bare this, so
    // this pointer keeps the card alive to the end of the method.
    const auto keepAlive = shared_from_this();
    // The card itself is about to leave, so its parent is the sender; a card without a parent
    // sends from itself.
    platform::DisplayObject& strip = parent() ? static_cast<platform::DisplayObject&>(*parent()) : *this;
    ShopGuestServing::sell(log, ShopGuestServing::panelFlightStart(), strip);
    removeFromParent(true);
}

void ShopGuestLogSymbol::sendAway() {
    const auto keepAlive = shared_from_this();
    angry();
    ShopGuestServing::sendAway(shopGuestLog());
    removeFromParent(true);
}

std::shared_ptr<platform::Button> ShopGuestLogSymbol::okBtn() const { return parts_ ? parts_->okBtn() : nullptr; }
std::shared_ptr<platform::Button> ShopGuestLogSymbol::skipBtn() const { return parts_ ? parts_->skipBtn() : nullptr; }
std::shared_ptr<GridContainer> ShopGuestLogSymbol::orderGrid() const { return parts_ ? parts_->orderGrid() : nullptr; }
std::shared_ptr<GridContainer> ShopGuestLogSymbol::rewardGrid() const {
    return parts_ ? parts_->rewardGrid() : nullptr;
}
const ShopGuestFigure* ShopGuestLogSymbol::figure() const { return parts_ ? parts_->figure() : nullptr; }

void ShopGuestLogSymbol::please() {
    if (parts_) parts_->showMood(ShopGuest::PLEASED);
}

void ShopGuestLogSymbol::angry() {
    if (parts_) parts_->showMood(ShopGuest::ANGRY);
}

void ShopGuestLogSymbol::hideOrder() {
    if (parts_) parts_->hideOrder();
    if (defaultBack_) defaultBack_->setVisible(false);
    if (enoughBack_) enoughBack_->setVisible(false);
}

void ShopGuestLogSymbol::refresh() {
    const auto log = shopGuestLog();
    // Once the log is no longer entered, the card stays as it was last drawn.
    if (!log || !log->entered() || !parts_) return;
    parts_->refillOrder();
    showEnough();
}

void ShopGuestLogSymbol::clear() {
    SuperManager::ticker().remove(this);
    if (parts_) {
        parts_->clearGrids();
        parts_->release();
    }
    removeChildren(0, -1, true);
}

void ShopGuestLogSymbol::removedFromStage() {
    SuperManager::ticker().remove(this);
    // The parts are released but parts_ is not reset, so the getters and a late please() or
    // refresh() still find an object.
    if (parts_) parts_->release();
}

}  // namespace orvo
