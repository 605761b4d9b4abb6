#include "ui/shop/ShopGuestPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/ShopGuest.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/dialog/DialogParts.h"
#include "ui/shop/ShopGuestFigure.h"
#include "ui/shop/ShopGuestParts.h"
#include "ui/shop/ShopGuestServing.h"

namespace orvo {
namespace {

// From the left: the order, the rewards, the figure in the middle, then the two buttons.
constexpr double ORDER_X = 40;
constexpr double ORDER_Y = (ShopGuestPanel::HEIGHT - ShopGuestParts::ORDER_HEIGHT) / 2.0;
constexpr double REWARD_X = 210;
constexpr double REWARD_Y =
    (ShopGuestPanel::HEIGHT - ShopGuestPanel::REWARD_ROW_HEIGHT - ShopGuestParts::REWARD_CELL_HEIGHT) / 2.0;
constexpr double SKIP_X = 640;
constexpr double OK_X = 750;
constexpr double BUTTON_Y = (ShopGuestPanel::HEIGHT - ShopGuestPanel::BUTTON_HEIGHT) / 2.0;
// The main atlas's button backs keep their corners.
const platform::Rectangle BUTTON_BACK_GRID(21, 21, 80, 20);

std::shared_ptr<platform::Button> makeButton(const char* back, const char* text) {
    return ShopGuestParts::makeButton(
        DialogParts::mainTextureOrStandIn(back, ShopGuestPanel::BUTTON_WIDTH, ShopGuestPanel::BUTTON_HEIGHT),
        ShopGuestPanel::BUTTON_WIDTH, ShopGuestPanel::BUTTON_HEIGHT, text, BUTTON_BACK_GRID);
}

}  // namespace

ShopGuestPanel::ShopGuestPanel(const std::shared_ptr<ShopGuestView>& shopGuestView,
                               std::shared_ptr<ShopGuestLog> shopGuestLog)
    : BlockViewDetailPanel(shopGuestView, WIDTH, HEIGHT), shopGuestLog_(std::move(shopGuestLog)) {}

ShopGuestPanel::~ShopGuestPanel() = default;

std::shared_ptr<ShopGuestPanel> ShopGuestPanel::make(const std::shared_ptr<ShopGuestView>& shopGuestView,
                                                     std::shared_ptr<ShopGuestLog> shopGuestLog) {
    return std::make_shared<ShopGuestPanel>(shopGuestView, std::move(shopGuestLog));
}

// A guest is not moved: the bar offers no move button and names nobody.
void ShopGuestPanel::buildDetail() {
    moveBtn()->setVisible(false);
    addOrder();
    addRewards();
    figure_ = std::make_unique<ShopGuestFigure>(shopGuestLog_ ? shopGuestLog_->shopGuest() : nullptr, WIDTH / 2.0,
                                                HEIGHT + FIGURE_BELOW_BOTTOM, FIGURE_SCALE);
    figure_->show(*this, ShopGuest::DEFAULT);
    addButtons();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
    ready();
}

// The tooltips show in the window layer, above every window.
void ShopGuestPanel::addOrder() {
    orderGrid_ = ShopGuestParts::makeOrderGrid();
    orderGrid_->setPosition(ORDER_X, ORDER_Y);
    addChild(orderGrid_);
    if (shopGuestLog_) ShopGuestParts::fillOrder(*orderGrid_, shopGuestLog_->costs(), COUNT_COLOR, true);
    if (!SuperManager::hasGameFrame()) return;
    auto& layer = SuperManager::gameFrame().windowContainer();
    toolTips_ = std::make_unique<ToolTipTouchHelper>(
        orderGrid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer.shared_from_this()));
}

void ShopGuestPanel::addRewards() {
    rewardGrid_ = ShopGuestParts::makeRewardGrid(REWARD_ROW_HEIGHT);
    rewardGrid_->setPosition(REWARD_X, REWARD_Y);
    rewardGrid_->setTouchable(false);
    addChild(rewardGrid_);
    if (shopGuestLog_) ShopGuestParts::fillRewards(*rewardGrid_, shopGuestLog_->gains(), COUNT_COLOR);
}

// Both buttons go to one handler, which tells them apart.
void ShopGuestPanel::addButtons() {
    skipBtn_ = makeButton(SKIP_BACK, ShopGuestParts::SKIP_TEXT);
    skipBtn_->setPosition(SKIP_X, BUTTON_Y);
    addChild(skipBtn_);
    okBtn_ = makeButton(OK_BACK, ShopGuestParts::OK_TEXT);
    okBtn_->setPosition(OK_X, BUTTON_Y);
    addChild(okBtn_);
    const std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    EventManager::current().addButtonTriggerEvents({skipBtn_, okBtn_}, [weakSelf](platform::Event& event) {
        const auto self = std::static_pointer_cast<ShopGuestPanel>(weakSelf.lock());
        if (self) self->onButton(dynamic_cast<const platform::Button*>(event.currentTarget()));
    });
}

void ShopGuestPanel::onButton(const platform::Button* pressed) {
    if (!shopGuestLog_ || !pressed) return;
    if (pressed == okBtn_.get()) {
        sell();
    } else if (pressed == skipBtn_.get()) {
        sendAway();
    }
}

// The inventory change is sent from the HUD, which the bar is about to leave.
void ShopGuestPanel::sell() {
    if (!ShopGuestServing::maySell(*shopGuestLog_)) return;
    please();
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    ShopGuestServing::sell(shopGuestLog_, ShopGuestServing::panelFlightStart(), hud ? hud->display() : *this);
    end();
}

void ShopGuestPanel::sendAway() {
    angry();
    ShopGuestServing::sendAway(shopGuestLog_);
    end();
}

// The HUD's slot lets go of the bar as it goes, and keeps the bottom buttons hidden until the slot is
// next cleared.
void ShopGuestPanel::end() {
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    if (hud && parent() == &hud->display()) {
        hud->removeDetailPanel();
    } else {
        close();
    }
}

void ShopGuestPanel::please() {
    if (figure_) figure_->show(*this, ShopGuest::PLEASED);
}

void ShopGuestPanel::angry() {
    if (figure_) figure_->show(*this, ShopGuest::ANGRY);
}

void ShopGuestPanel::refresh() {
    if (!shopGuestLog_ || !shopGuestLog_->entered() || !orderGrid_) return;
    orderGrid_->clear();
    ShopGuestParts::fillOrder(*orderGrid_, shopGuestLog_->costs(), COUNT_COLOR, true);
}

void ShopGuestPanel::hideOrder() {
    if (orderGrid_) {
        orderGrid_->setVisible(false);
        orderGrid_->clear();
    }
    if (rewardGrid_) rewardGrid_->clear();
    if (skipBtn_) skipBtn_->setVisible(false);
}

void ShopGuestPanel::clear() {
    SuperManager::ticker().remove(this);
    if (orderGrid_) orderGrid_->clear();
    if (rewardGrid_) rewardGrid_->clear();
    releaseParts();
    removeChildren(0, -1, true);
}

void ShopGuestPanel::removedFromStage() {
    SuperManager::ticker().remove(this);
    releaseParts();
}

void ShopGuestPanel::releaseParts() {
    if (figure_) figure_->clear();
    if (toolTips_) toolTips_->dispose();
}

}  // namespace orvo
