#include "map/blockView/TruckView.h"

#include "constant/TruckMovement.h"
#include "eventType/TruckEventType.h"
#include "log/object/GarageLog.h"

namespace orvo {
namespace {

// A truck drives faster than anyone walks, and rests in its driving movement.
constexpr double SPEED = 0.2;

}  // namespace

TruckView::TruckView(std::shared_ptr<Block> block)
    : ArmatureWalkerView(std::move(block), SPEED, TruckMovement::WALK_FRONT) {
    setMovementID(TruckMovement::WALK_FRONT);
}

void TruckView::tick() {
    if (!garageLog_ || !garageLog_->isTruckIn() || visible()) return;
    setVisible(true);
    dispatchEventWith(TruckEventType::FINISH, true, garageLog_);
}

}  // namespace orvo
