/*
 * Builds and updates the pieces that present one shop guest inside a container the caller owns.
 * Each add method makes its piece, keeps a pointer to it and shows it in the holder; until then
 * the pointer is null, which the later methods check before they touch a piece. The order cells
 * set the costs in the guest's record against the player's inventory, and a refill makes them
 * anew. The holder is kept by reference, so it must outlive the parts.
 */
#include "ui/shop/ShopGuestParts.h"

#include <cstdlib>
#include <string>

#include "app/SuperManager.h"
#include "data/IHasIcon.h"
#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/shop/ShopGuestFigure.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

ShopGuestParts::ShopGuestParts(platform::DisplayObjectContainer& holder, std::shared_ptr<ShopGuestLog> shopGuestLog,
                               Look look)
    : holder_(holder), shopGuestLog_(std::move(shopGuestLog)), look_(look) {}

ShopGuestParts::~ShopGuestParts() { release(); }

// The tooltips show in the window layer, above every window.
void ShopGuestParts::addOrder(const platform::Point& at) {
    orderGrid_ = std::make_shared<GridContainer>(ORDER_WIDTH, ORDER_HEIGHT, 1, 2, 0, ORDER_ROW_GAP);
    orderGrid_->setPosition(at.x, at.y);
    holder_.addChild(orderGrid_);
    fillOrder();
    // Without a game frame there is no window layer to show tooltips in: the order stays as built
    // and toolTips_ stays null.
    if (!SuperManager::hasGameFrame()) return;
    auto& layer = SuperManager::gameFrame().windowContainer();
    toolTips_ = std::make_unique<ToolTipTouchHelper>(
        orderGrid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer.shared_from_this()));
}

// Appends to what the grid already holds, so a refill has to empty it first. Without a record no
// cell is made; without a player each good counts as 0 owned.
void ShopGuestParts::fillOrder() {
    if (!shopGuestLog_) return;
    const Me* me = SymbolHelper::player();
    for (const auto& cost : shopGuestLog_->costs()) {
        if (!cost) continue;
        const DataPtr good = cost->data();
        const std::int64_t owned = me ? me->findQty(cost->key()) : 0;
        const std::int64_t needed = std::llabs(static_cast<long long>(cost->qty()));
        // A cost's quantity is negative, so adding it to the stock gives what would be left. With
        // 3 owned and a quantity of -5 the sum is -2: the good is short and the cell reads "3/5".
        // With 5 owned the sum is 0, which is enough.
        const bool isShort = owned + cost->qty() < 0;
        auto cell = std::make_shared<IconTextSymbol>(ORDER_WIDTH, ORDER_HEIGHT, SymbolHelper::makeIcon(good.get()),
                                                     ORDER_ICON_SCALE, true, ORDER_FONT_SIZE, std::string(),
                                                     look_.markShort && isShort ? SHORT_COLOR : look_.textColor);
        cell->setText(std::to_string(owned) + "/" + std::to_string(needed));
        cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(good));
        cell->setReferer(good);
        orderGrid_->add(cell);
    }
}

void ShopGuestParts::addRewards(const platform::Point& at) {
    rewardGrid_ = std::make_shared<GridContainer>(REWARD_WIDTH, look_.rewardRowHeight, 1, 2);
    rewardGrid_->setPosition(at.x, at.y);
    // The reward cells only display, so the grid is taken out of touch handling.
    rewardGrid_->setTouchable(false);
    holder_.addChild(rewardGrid_);
    if (!shopGuestLog_) return;
    for (const auto& gain : shopGuestLog_->gains()) {
        if (!gain) continue;
        auto cell = HorDataQtySymbol::make(REWARD_WIDTH, REWARD_CELL_HEIGHT, gain, REWARD_ICON_SCALE);
        cell->qtyTF()->setColor(look_.textColor);
        rewardGrid_->add(cell);
    }
}

// Without a record the figure is made for a null guest. The default mood is shown at once, since
// making the figure does not by itself hand it the holder.
void ShopGuestParts::addFigure(const platform::Point& feet, double scale) {
    figure_ = std::make_unique<ShopGuestFigure>(shopGuestLog_ ? shopGuestLog_->shopGuest() : nullptr, feet.x, feet.y,
                                                scale);
    showMood(ShopGuest::DEFAULT);
}

void ShopGuestParts::addButtons(std::shared_ptr<platform::Button> skip, std::shared_ptr<platform::Button> ok,
                                std::function<void(const platform::Button*)> onPressed) {
    skipBtn_ = std::move(skip);
    okBtn_ = std::move(ok);
    holder_.addChild(skipBtn_);
    holder_.addChild(okBtn_);
    // One listener serves both buttons. currentTarget is the object the listener sits on, so the
    // handler can compare it with skipBtn_ and okBtn_; it gets null should the cast fail.
    EventManager::current().addButtonTriggerEvents(
        {skipBtn_, okBtn_}, [onPressed = std::move(onPressed)](platform::Event& event) {
            onPressed(dynamic_cast<const platform::Button*>(event.currentTarget()));
        });
}

std::shared_ptr<platform::Button> ShopGuestParts::makeButton(std::shared_ptr<platform::Texture> back, int width,
                                                            int height, const std::string& text,
                                                            std::optional<platform::Rectangle> scale9Grid) {
    auto button = std::make_shared<platform::Button>(std::move(back), text);
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = BUTTON_FONT_SIZE;
    format.color = BUTTON_TEXT_COLOR;
    button->setTextFormat(format);
    if (scale9Grid) button->setScale9Grid(scale9Grid);
    button->setWidth(width);
    button->setHeight(height);
    return button;
}

void ShopGuestParts::showMood(const std::string& mood) {
    if (figure_) figure_->show(holder_, mood);
}

// Does nothing before addOrder. The grid itself stays in place, so its position and the tooltips
// bound to it remain; only the cells are replaced.
void ShopGuestParts::refillOrder() {
    if (!orderGrid_) return;
    orderGrid_->clear();
    fillOrder();
}

void ShopGuestParts::hideOrder() {
    if (orderGrid_) {
        orderGrid_->setVisible(false);
        orderGrid_->clear();
    }
    if (rewardGrid_) rewardGrid_->clear();
    if (skipBtn_) skipBtn_->setVisible(false);
}

void ShopGuestParts::clearGrids() {
    if (orderGrid_) orderGrid_->clear();
    if (rewardGrid_) rewardGrid_->clear();
}

// The destructor calls this again after an explicit call, and neither pointer is reset, so both
// calls reach the same figure and helper. Grids and buttons stay in the holder; taking them out is
// left to its owner.
void ShopGuestParts::release() {
    if (figure_) figure_->clear();
    if (toolTips_) toolTips_->dispose();
}

}  // namespace orvo
