/*
 * Picks the field's armature from the share of growing time its record has passed: a ratio of
 * exactly 0.5 already shows GROWING, and 1 or more shows RIPE.
 */
#include "map/blockView/GinsengFieldView.h"

#include "log/object/GinsengLog.h"

namespace orvo {
namespace {

constexpr double GROWING_RATIO = 0.5;
constexpr double RIPE_RATIO = 1;

}  // namespace

void GinsengFieldView::tick() {
    if (isDisposed()) return;
    showMovement(stageOf());
}

std::string GinsengFieldView::stageOf() const {
    if (!ginsengLog_) return UNSOWN;
    const double ratio = ginsengLog_->elapsedTimeRatio();
    if (ratio < GROWING_RATIO) return YOUNG;
    return ratio < RIPE_RATIO ? GROWING : RIPE;
}

}  // namespace orvo
