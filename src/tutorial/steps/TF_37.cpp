/*
 * Starts the villager's walk and the camera move together, then waits for the tap on the house to
 * bring up the feed panel.
 */
#include "tutorial/steps/TF_37.h"

#include "map/blockView/BlockView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/panel/PetFeedPanel.h"

namespace orvo {

void TF_37::beforeShowWords(CompFunc compFunc) {
    const auto house = StepHelper::viewByKey(PET_HOUSE_KEY);
    const auto villager = StepHelper::viewByKey(NPC_KEY);
    if (!house || !villager) {
        compFunc();
        return;
    }
    // The callback goes with the walk and not with the zoom, so the camera's arrival does not
    // bring the words. A house at grid (10, 10) gives the goal (10, 12).
    StepHelper::walkTo(villager, WALK_SCALE, {house->gridX(), house->gridY() + 2}, guarded(compFunc));
    zoomTo({house->x(), house->y()}, CAMERA_SCALE, CAMERA_FACTOR);
}

void TF_37::afterShowWords() {
    const auto house = StepHelper::viewByKey(PET_HOUSE_KEY);
    if (!house) {
        complete();
        return;
    }
    addEventOnPanelReady<PetFeedPanel>([this] { complete(); });
    addTarget(house);
}

}  // namespace orvo
