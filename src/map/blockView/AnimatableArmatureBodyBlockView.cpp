/*
 * Swaps whole armatures to change movement and keeps the shown one on the shared clock. A rebuild
 * runs through the virtual removeBody and addBody, so subclasses' additions apply to each new
 * movement.
 */
#include "map/blockView/AnimatableArmatureBodyBlockView.h"

#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace orvo {

// Asset name "cow" with movement "3" gives "cow_3".
std::string AnimatableArmatureBodyBlockView::armatureName() const {
    return movementID_.empty() ? assetName() : assetName() + "_" + movementID_;
}

void AnimatableArmatureBodyBlockView::addBody() {
    if (body()) return;
    ArmatureBodyBlockView::addBody();
    if (!armature()) return;
    applyScale();
    playAni();
}

void AnimatableArmatureBodyBlockView::removeBody() {
    // This has to precede the base call, which resets the armature and leaves nothing to take off
    // the clock.
    if (armature()) platform::WorldClock::shared()->remove(armature().get());
    ArmatureBodyBlockView::removeBody();
}

void AnimatableArmatureBodyBlockView::showMovement(const std::string& newMovementID) {
    if (newMovementID == movementID_) {
        applyScale();
        if (armature()) armature()->animation().setTimeScale(timeScale_);
        return;
    }
    // Stored before addBody, which builds from the name made with it.
    movementID_ = newMovementID;
    removeBody();
    addBody();
}

void AnimatableArmatureBodyBlockView::playAni() {
    if (!armature()) return;
    platform::WorldClock::shared()->add(armature());
    armature()->animation().setTimeScale(timeScale_);
    armature()->animation().play();
}

void AnimatableArmatureBodyBlockView::stopAni() {
    if (armature()) armature()->animation().stop();
}

}  // namespace orvo
