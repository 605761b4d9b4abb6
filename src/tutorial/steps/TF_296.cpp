/*
 * Sends the villager to the object's far corner: an object at grid (10, 20) measuring 3 by 2 gives
 * (13, 22). Without the object the step completes at once.
 */
#include "tutorial/steps/TF_296.h"

#include "map/blockView/BlockView.h"

namespace orvo {

void TF_296::afterShowWords() {
    auto goal = findViewByHasBlockKey("16_771");
    if (!goal) {
        complete();
        return;
    }
    moveNpc("8_5", goal->gridX() + goal->w(), goal->gridY() + goal->h(), [this] { complete(); });
}

}  // namespace orvo
