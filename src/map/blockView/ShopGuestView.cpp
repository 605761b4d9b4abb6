#include "map/blockView/ShopGuestView.h"

#include "data/block/ShopGuest.h"
#include "log/object/ShopGuestLog.h"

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

}  // namespace orvo
