#include "map/blockView/TruckView.h"

namespace orvo {
namespace {

// A truck drives faster than anyone walks, and rests in its driving movement.
constexpr double SPEED = 0.2;

}  // namespace

TruckView::TruckView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, WALK_FRONT) {
    setMovementID(WALK_FRONT);
}

}  // namespace orvo
