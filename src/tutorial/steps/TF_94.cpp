/*
 * Sends the villager to its seat and completes on arrival; the camera moves only if the walk could
 * start, otherwise the step completes at once.
 */
#include "tutorial/steps/TF_94.h"

#include "map/blockView/BlockView.h"
#include "map/blockView/NpcView.h"

namespace orvo {

void TF_94::afterShowWords() {
    auto home = homeView();
    if (!home || !walkToSeat(findViewByBlockKey<NpcView>(NPC_KEY), homeCell(*home, SEAT, seatRow(*home)), [this] { complete(); })) {
        complete();
        return;
    }
    zoomTo({home->x() + 100, home->y() + 100}, TARGET_SCALE, 0.5);
}

}  // namespace orvo
