/*
 * Fills the detail bar for a guest, and serves or dismisses the guest from it. buildDetail()
 * creates the ShopGuestParts, places them, joins the ticker and then reports ready(). A press goes
 * through onButton() to sell() or sendAway(), which set the mood, pass the log to ShopGuestServing
 * and finish in end(), where the bar leaves the HUD or closes. parts_ is null until buildDetail()
 * has run, hence the tests in front of its uses.
 */
#include "ui/shop/ShopGuestPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/ShopGuest.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/shop/ShopGuestParts.h"
#include "ui/shop/ShopGuestServing.h"

namespace orvo {
namespace {

// From the left: the order, the rewards, the figure in the middle, then the two buttons.
constexpr double ORDER_X = 40;
constexpr double ORDER_Y = (ShopGuestPanel::HEIGHT - ShopGuestParts::ORDER_HEIGHT) / 2.0;
constexpr double REWARD_X = 210;
// The height centred here is one row step plus one cell, the extent of two reward rows: the second
// starts a step down and ends a cell later.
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
    parts_ = std::make_unique<ShopGuestParts>(*this, shopGuestLog_,
                                              ShopGuestParts::Look{COUNT_COLOR, true, REWARD_ROW_HEIGHT});
    parts_->addOrder({ORDER_X, ORDER_Y});
    parts_->addRewards({REWARD_X, REWARD_Y});
    parts_->addFigure({WIDTH / 2.0, HEIGHT + FIGURE_BELOW_BOTTOM}, FIGURE_SCALE);
    addButtons();
    // shared_from_this() would throw in the constructor, where no shared pointer owns the panel
    // yet, so joining the ticker waits for this method.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
    // Reported last, when the order, rewards, figure and buttons have been added.
    ready();
}

// Both buttons go to one handler, which tells them apart.
void ShopGuestPanel::addButtons() {
    auto skip = makeButton(SKIP_BACK, ShopGuestParts::SKIP_TEXT);
    skip->setPosition(SKIP_X, BUTTON_Y);
    auto ok = makeButton(OK_BACK, ShopGuestParts::OK_TEXT);
    ok->setPosition(OK_X, BUTTON_Y);
    // Weak, so that a callback handed to the panel's own parts does not keep the panel alive in a
    // cycle. While a press is handled, the locked pointer does hold the panel, so end() may drop
    // the HUD's reference without the panel dying inside onButton().
    const std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    parts_->addButtons(std::move(skip), std::move(ok), [weakSelf](const platform::Button* pressed) {
        if (const auto self = std::static_pointer_cast<ShopGuestPanel>(weakSelf.lock())) self->onButton(pressed);
    });
}

void ShopGuestPanel::onButton(const platform::Button* pressed) {
    if (!shopGuestLog_ || !pressed || !parts_) return;
    // Compared by address with the buttons parts_ holds; a pointer to something else is ignored.
    if (pressed == parts_->okBtn().get()) {
        sell();
    } else if (pressed == parts_->skipBtn().get()) {
        sendAway();
    }
}

// The inventory change is sent from the HUD, which the bar is about to leave.
void ShopGuestPanel::sell() {
    // A refused sale leaves the bar open and the guest's mood as it was, since nothing has changed
    // yet.
    if (!ShopGuestServing::maySell(*shopGuestLog_)) return;
    please();
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    // With no game frame or no HUD container the panel itself is the sender, so the sale has to
    // come before end() takes the panel away.
    ShopGuestServing::sell(shopGuestLog_, ShopGuestServing::panelFlightStart(), hud ? hud->display() : *this);
    end();
}

void ShopGuestPanel::sendAway() {
    // Unlike a sale, sending away is not put to a test first: the guest goes whatever the player
    // holds.
    angry();
    ShopGuestServing::sendAway(shopGuestLog_);
    end();
}

// The HUD's slot lets go of the bar as it goes, and keeps the bottom buttons hidden until the slot is
// next cleared.
void ShopGuestPanel::end() {
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    // The HUD clears its slot only when it is the bar's direct parent. A bar shown elsewhere
    // closes itself, because removing the HUD's detail panel could then take away a different one.
    if (hud && parent() == &hud->display()) {
        hud->removeDetailPanel();
    } else {
        close();
    }
}

std::shared_ptr<platform::Button> ShopGuestPanel::okBtn() const { return parts_ ? parts_->okBtn() : nullptr; }
std::shared_ptr<platform::Button> ShopGuestPanel::skipBtn() const { return parts_ ? parts_->skipBtn() : nullptr; }
std::shared_ptr<GridContainer> ShopGuestPanel::orderGrid() const { return parts_ ? parts_->orderGrid() : nullptr; }
std::shared_ptr<GridContainer> ShopGuestPanel::rewardGrid() const { return parts_ ? parts_->rewardGrid() : nullptr; }
const ShopGuestFigure* ShopGuestPanel::figure() const { return parts_ ? parts_->figure() : nullptr; }

void ShopGuestPanel::please() {
    if (parts_) parts_->showMood(ShopGuest::PLEASED);
}

void ShopGuestPanel::angry() {
    if (parts_) parts_->showMood(ShopGuest::ANGRY);
}

void ShopGuestPanel::refresh() {
    // Skipped once the log is no longer entered, so a late refresh does not refill the order of a
    // guest who has left.
    if (shopGuestLog_ && shopGuestLog_->entered() && parts_) parts_->refillOrder();
}

void ShopGuestPanel::hideOrder() {
    if (parts_) parts_->hideOrder();
}

void ShopGuestPanel::clear() {
    // Leaving the ticker comes first, then the grids are emptied before the parts are released,
    // and the children go last.
    SuperManager::ticker().remove(this);
    if (parts_) {
        parts_->clearGrids();
        parts_->release();
    }
    removeChildren(0, -1, true);
}

void ShopGuestPanel::removedFromStage() {
    // Covers a bar that leaves the stage without clear(), which would otherwise stay registered
    // with the ticker.
    SuperManager::ticker().remove(this);
    if (parts_) parts_->release();
}

}  // namespace orvo
