/*
 * Sets up the salesman's look once, at construction: asset name, standing movement and enlarged
 * body; a null salesman skips the asset name.
 */
#include "map/blockView/SalesmanView.h"

#include "data/block/Salesman.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;
constexpr const char* STANDING = "4";

}  // namespace

SalesmanView::SalesmanView(const std::shared_ptr<Salesman>& salesman)
    : ArmatureWalkerView(salesman, SPEED, STANDING, BODY_DROP) {
    if (salesman) setAssetName(salesman->assetName());
    setMovementID(STANDING);
    setBodyScale(BODY_SCALE);
}

}  // namespace orvo
