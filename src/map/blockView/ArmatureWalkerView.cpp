#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

ArmatureWalkerView::ArmatureWalkerView(std::shared_ptr<Block> block, double speed, std::string restMovementID,
                                       double bodyDrop)
    : AnimatableArmatureBodyBlockView(std::move(block)),
      speed_(speed),
      restMovementID_(std::move(restMovementID)),
      bodyDrop_(bodyDrop) {}

void ArmatureWalkerView::addBody() {
    const bool building = !BlockView::body();
    AnimatableArmatureBodyBlockView::addBody();
    if (building && BlockView::body()) BlockView::body()->setY(bodyDrop_);
}

void ArmatureWalkerView::move(const Route&, double, CompFunc) {}

void ArmatureWalkerView::walkFront(int dirX) {
    setDirX(dirX);
    showMovement(WALK_FRONT);
}

void ArmatureWalkerView::walkBack(int dirX) {
    setDirX(dirX);
    showMovement(WALK_BACK);
}

}  // namespace orvo
