#include "map/blockView/ShopGuestView.h"

#include <cmath>

#include "data/block/ShopGuest.h"
#include "log/object/ShopGuestLog.h"
#include "ui/panel/ShopGuestOrderPanel.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;
constexpr double BODY_SCALE = 1.3;
// Guests 3 and 6 are drawn larger.
constexpr double LARGE_BODY_SCALE = 1.5;

}  // namespace

ShopGuestView::ShopGuestView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, STAND, BODY_DROP) {
    setMovementID(STAND);
    const auto guest = shopGuest();
    setBodyScale(guest && (guest->id() == 3 || guest->id() == 6) ? LARGE_BODY_SCALE : BODY_SCALE);
}

std::shared_ptr<ShopGuest> ShopGuestView::shopGuest() const { return std::dynamic_pointer_cast<ShopGuest>(block()); }

std::shared_ptr<ShopGuestLog> ShopGuestView::shopGuestLog() const {
    return std::dynamic_pointer_cast<ShopGuestLog>(hasBlock());
}

void ShopGuestView::walkFront(int dirX) {
    ArmatureWalkerView::walkFront(dirX);
    hideOrder();
}

void ShopGuestView::walkBack(int dirX) {
    ArmatureWalkerView::walkBack(dirX);
    hideOrder();
}

void ShopGuestView::showOrder(int pos) {
    pos_ = pos;
    if (!orderPanel_) {
        orderPanel_ = std::make_shared<ShopGuestOrderPanel>(shopGuestLog());
        addChild(orderPanel_);
    }
    orderPanel_->setVisible(true);
    orderPanel_->refresh();
    // A rebuilt body lands on top of the view's children; the bubble stays in front of it.
    setChildIndex(orderPanel_.get(), numChildren() - 1);
    // The body stands dropped into its cell: its top is where its drawn bounds begin.
    const double bodyTop = body() ? body()->getBounds(this).y : 0;
    const auto& balloon = orderPanel_->back();
    orderPanel_->setPosition(0, bodyTop + ORDER_ABOVE_BODY - balloon->height() / 2);
    // Mirrored by the side it is shown on now, however often it was shown before.
    const double width = std::abs(balloon->scaleX());
    balloon->setScaleX(pos == -1 ? -width : width);
    setTouchable(true);
}

void ShopGuestView::hideOrder() {
    if (orderPanel_) orderPanel_->setVisible(false);
}

void ShopGuestView::removed() {
    ArmatureWalkerView::removed();
    orderPanel_.reset();
}

}  // namespace orvo
