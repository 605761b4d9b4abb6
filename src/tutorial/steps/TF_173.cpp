/*
 * Seats villager 8_15 by the home while the camera moves there and the first cow found shows it is
 * ready. The walk and the short delay after it decide when the step completes. Camera and cow run
 * alongside and hold nothing up.
 */
#include "tutorial/steps/TF_173.h"

#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_173::afterShowWords() {
    GridPoint seat;
    const auto villager = StepHelper::npcView(NPC_KEY);
    const auto home = StepHelper::viewByKey(StepHelper::HOME_KEY);
    if (!villager || !home || !StepHelper::cellInFrontOfHome(SEAT_DX, SEAT_DY, seat)) {
        complete();
        return;
    }
    StepHelper::walkTo(villager, 1, seat, guarded([this] {
        delayCall(SIT_DELAY, [this] {
            // Looked up again, since the view may be gone after the walk and delay; the step
            // completes either way.
            if (const auto sitting = StepHelper::npcView(NPC_KEY)) sitting->sit();
            complete();
        });
    }));
    zoomTo({home->x() + CAMERA_OFFSET, home->y() + CAMERA_OFFSET}, TARGET_SCALE, CAMERA_FACTOR);
    if (MapView* map = mapView()) {
        const auto cows = map->finder().getChildrenByBlockKey(COW_KEY);
        if (!cows.empty()) {
            if (auto* cow = dynamic_cast<AnimalView*>(cows.front().get())) cow->readyToGain();
        }
    }
}

}  // namespace orvo
