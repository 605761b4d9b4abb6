/*
 * Adds walking to the animated armature view by passing routes to a commander, which gets this
 * view as both of its arguments.
 */
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

ArmatureWalkerView::ArmatureWalkerView(std::shared_ptr<Block> block, double speed, std::string restMovementID,
                                       double bodyDrop)
    : AnimatableArmatureBodyBlockView(std::move(block)),
      speed_(speed),
      restMovementID_(std::move(restMovementID)),
      bodyDrop_(bodyDrop),
      commander_(*this, *this) {}

void ArmatureWalkerView::addBody() {
    // The drop is set only on a newly built body; a repeated call leaves the current height alone,
    // while each change of movement sets it again.
    const bool building = !BlockView::body();
    AnimatableArmatureBodyBlockView::addBody();
    if (building && BlockView::body()) BlockView::body()->setY(bodyDrop_);
}

void ArmatureWalkerView::removed() {
    commander_.stop();
    AnimatableArmatureBodyBlockView::removed();
}

void ArmatureWalkerView::move(const Route& aStarNodes, double timeScale, CompFunc compFunc) {
    commander_.move(aStarNodes, timeScale, std::move(compFunc));
}

// The facing is set first because showMovement applies the scale, even when the movement stays the
// same.
void ArmatureWalkerView::walkFront(int dirX) {
    setDirX(dirX);
    showMovement(WALK_FRONT);
}

void ArmatureWalkerView::walkBack(int dirX) {
    setDirX(dirX);
    showMovement(WALK_BACK);
}

}  // namespace orvo
