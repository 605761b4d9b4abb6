/*
 * Shows a farm animal's state as a movement chosen anew on each tick, and can make its body hop.
 * The record advances before it is read, so the picture follows the newest state.
 */
#include "map/blockView/AnimalView.h"

#include "data/block/Animal.h"
#include "log/object/AnimalLog.h"
#include "platform/core/Scheduler.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;
constexpr double HOP_SECONDS = 0.05;
constexpr double HOP_HOLD_SECONDS = 0.7;
constexpr double HOP_SCALE = 1.1;
// The body rises this far and comes back to its own height.
constexpr double HOP_HEIGHT = -50;

}  // namespace

AnimalView::AnimalView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, STAND) {
    setMovementID(STAND);
}

std::shared_ptr<Animal> AnimalView::animal() const { return std::dynamic_pointer_cast<Animal>(block()); }

void AnimalView::stand() {
    // The speed goes back to 1 before showMovement, which applies it; a walk may have left
    // another.
    setTimeScale(1);
    showMovement(STAND);
}

void AnimalView::hungry() {
    setTimeScale(1);
    showMovement(HUNGRY);
}

// The hop keeps the animal's facing: a turned animal stays mirrored through it.
void AnimalView::yoyo() {
    const auto& hopping = body();
    if (!hopping) return;
    // A hop begun during another drops the old tweens and restarts from the resting scale, so
    // sizes don't add up. With body scale 1 and facing -1, scaleX goes from -1 to -1.1 and back.
    juggler().removeTweens(hopping.get());
    const double across = bodyScale() * dirX();
    const double up = bodyScale();
    hopping->setScaleX(across);
    hopping->setScaleY(up);
    juggler().tween(hopping, HOP_SECONDS, {{"scaleX", across * HOP_SCALE}, {"scaleY", up * HOP_SCALE}, {"y", HOP_HEIGHT}});
    platform::TweenOptions down;
    down.delaySeconds = HOP_HOLD_SECONDS;
    juggler().tween(hopping, HOP_SECONDS, {{"scaleX", across}, {"scaleY", up}, {"y", 0}}, down);
}

void AnimalView::tick() {
    if (!animalLog_) return;
    animalLog_->tick();
    // Hunger hides a full record, and a product short of full shows only while waiting.
    if (animalLog_->isHungry()) {
        hungry();
    } else if (animalLog_->isFull()) {
        readyToGain();
    } else if (waiting_ && animalLog_->hasProduct()) {
        readyToGain();
    } else {
        stand();
    }
}

}  // namespace orvo
