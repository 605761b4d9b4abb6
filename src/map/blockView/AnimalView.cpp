#include "map/blockView/AnimalView.h"

#include "data/block/Animal.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;

}  // namespace

AnimalView::AnimalView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, STAND) {
    setMovementID(STAND);
}

std::shared_ptr<Animal> AnimalView::animal() const { return std::dynamic_pointer_cast<Animal>(block()); }

void AnimalView::stand() {
    setTimeScale(1);
    showMovement(STAND);
}

void AnimalView::hungry() {
    setTimeScale(1);
    showMovement(HUNGRY);
}

}  // namespace orvo
