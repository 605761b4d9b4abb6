/*
 * Puts the villager on its starting cell, walks it to the seat, and after the words makes it sit
 * and show its request.
 */
#include "tutorial/steps/TF_1.h"

#include "map/blockView/NpcView.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_1::beforeShowWords(CompFunc compFunc) {
    const auto villager = StepHelper::npcView(NPC_KEY);
    GridPoint from;
    GridPoint seat;
    if (!villager || !StepHelper::cellInFrontOfHome(FROM_DX, FROM_DY, from) ||
        !StepHelper::cellInFrontOfHome(FROM_DX, SEAT_DY, seat)) {
        compFunc();
        return;
    }
    StepHelper::placeAt(villager, from);
    // Placing comes first so that the walk starts from the chosen cell. The arrival calls
    // compFunc; the zoom below runs alongside and has no callback.
    StepHelper::walkTo(villager, 1, seat, guarded(compFunc));
    zoomToCell(from.x, from.y, TARGET_SCALE, 1);
}

void TF_1::afterShowWords() {
    // The view is looked up again, since none is kept from the walk.
    if (const auto villager = StepHelper::npcView(NPC_KEY)) {
        villager->sit();
        villager->showRequest();
    }
    complete();
}

}  // namespace orvo
