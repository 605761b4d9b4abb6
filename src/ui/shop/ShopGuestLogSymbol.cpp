#include "ui/shop/ShopGuestLogSymbol.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/shop/ShopGuestFigure.h"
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
constexpr double SKIP_X = (ShopGuestLogSymbol::WIDTH - 2 * ShopGuestLogSymbol::BUTTON_WIDTH - BUTTON_GAP) / 2.0;
constexpr double OK_X = SKIP_X + ShopGuestLogSymbol::BUTTON_WIDTH + BUTTON_GAP;
constexpr double BUTTON_Y = 322;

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
    if (built_) return;
    built_ = true;
    auto card = std::make_shared<platform::Quad>(WIDTH, HEIGHT, CARD_COLOR);
    card->setAlpha(CARD_ALPHA);
    addChild(card);
    addBacks();
    addOrder();
    addRewards();
    const auto log = shopGuestLog();
    figure_ = std::make_unique<ShopGuestFigure>(log ? log->shopGuest() : nullptr, WIDTH / 2.0,
                                                HEIGHT + FIGURE_BELOW_BOTTOM, FIGURE_SCALE);
    figure_->show(*this, ShopGuest::DEFAULT);
    addButtons();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
    showEnough();
}

void ShopGuestLogSymbol::addBacks() {
    defaultBack_ = addBack(DEFAULT_BACK);
    enoughBack_ = addBack(ENOUGH_BACK);
}

// Each back stands on the bottom centre of the balloon's area.
std::shared_ptr<platform::Image> ShopGuestLogSymbol::addBack(const char* picture) {
    const auto texture = assetHelper_ ? assetHelper_->getTexture(picture) : nullptr;
    if (!texture) return nullptr;
    auto back = std::make_shared<platform::Image>(texture);
    back->setPivot(texture->width() / 2.0, texture->height());
    back->setPosition(BALLOON_X + BALLOON_WIDTH / 2.0, BALLOON_HEIGHT);
    back->setTouchable(false);
    addChild(back);
    return back;
}

// The tooltips show in the window layer, above every window.
void ShopGuestLogSymbol::addOrder() {
    orderGrid_ = ShopGuestParts::makeOrderGrid();
    orderGrid_->setPosition(ORDER_X, ORDER_Y);
    addChild(orderGrid_);
    if (const auto log = shopGuestLog())
        ShopGuestParts::fillOrder(*orderGrid_, log->costs(), IconTextSymbol::kDefaultFontColor, false);
    if (!SuperManager::hasGameFrame()) return;
    auto& layer = SuperManager::gameFrame().windowContainer();
    toolTips_ = std::make_unique<ToolTipTouchHelper>(
        orderGrid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer.shared_from_this()));
}

void ShopGuestLogSymbol::addRewards() {
    rewardGrid_ = ShopGuestParts::makeRewardGrid(REWARD_ROW_HEIGHT);
    rewardGrid_->setPosition(REWARD_X, REWARD_Y);
    rewardGrid_->setTouchable(false);
    addChild(rewardGrid_);
    if (const auto log = shopGuestLog()) ShopGuestParts::fillRewards(*rewardGrid_, log->gains(), IconTextSymbol::kDefaultFontColor);
}

void ShopGuestLogSymbol::addButtons() {
    skipBtn_ = makeButton(SKIP_COLOR, ShopGuestParts::SKIP_TEXT);
    skipBtn_->setPosition(SKIP_X, BUTTON_Y);
    addChild(skipBtn_);
    okBtn_ = makeButton(OK_COLOR, ShopGuestParts::OK_TEXT);
    okBtn_->setPosition(OK_X, BUTTON_Y);
    addChild(okBtn_);
    EventManager::current().addButtonTriggerEvents(
        {skipBtn_, okBtn_}, lifetime_.guard([this](platform::Event& event) {
            onButton(dynamic_cast<const platform::Button*>(event.currentTarget()));
        }));
}

void ShopGuestLogSymbol::showEnough() {
    if (!enoughBack_) return;
    const auto log = shopGuestLog();
    const Me* me = SymbolHelper::player();
    enoughBack_->setVisible(log && me && me->hasCosts(log->costs()));
}

void ShopGuestLogSymbol::onButton(const platform::Button* pressed) {
    if (!shopGuestLog() || !pressed) return;
    if (pressed == okBtn_.get()) {
        sell();
    } else if (pressed == skipBtn_.get()) {
        sendAway();
    }
}

// As the detail bar serves, the inventory change sent from the strip; the card goes at once.
void ShopGuestLogSymbol::sell() {
    const auto log = shopGuestLog();
    if (!ShopGuestServing::maySell(*log)) return;
    please();
    const auto keepAlive = shared_from_this();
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

void ShopGuestLogSymbol::please() {
    if (figure_) figure_->show(*this, ShopGuest::PLEASED);
}

void ShopGuestLogSymbol::angry() {
    if (figure_) figure_->show(*this, ShopGuest::ANGRY);
}

void ShopGuestLogSymbol::hideOrder() {
    if (orderGrid_) {
        orderGrid_->setVisible(false);
        orderGrid_->clear();
    }
    if (rewardGrid_) rewardGrid_->clear();
    if (defaultBack_) defaultBack_->setVisible(false);
    if (enoughBack_) enoughBack_->setVisible(false);
    if (skipBtn_) skipBtn_->setVisible(false);
}

void ShopGuestLogSymbol::refresh() {
    const auto log = shopGuestLog();
    if (!log || !log->entered() || !orderGrid_) return;
    orderGrid_->clear();
    ShopGuestParts::fillOrder(*orderGrid_, log->costs(), IconTextSymbol::kDefaultFontColor, false);
    showEnough();
}

void ShopGuestLogSymbol::clear() {
    SuperManager::ticker().remove(this);
    if (orderGrid_) orderGrid_->clear();
    if (rewardGrid_) rewardGrid_->clear();
    releaseParts();
    removeChildren(0, -1, true);
}

void ShopGuestLogSymbol::removedFromStage() {
    SuperManager::ticker().remove(this);
    releaseParts();
}

void ShopGuestLogSymbol::releaseParts() {
    if (figure_) figure_->clear();
    if (toolTips_) toolTips_->dispose();
}

}  // namespace orvo
