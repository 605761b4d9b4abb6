/*
 * Turns a seat index into the tap target and lets the picker's start complete the step.
 */
#include "tutorial/steps/CoopSeatStep.h"

#include "platform/display/Sprite.h"
#include "ui/coop/CoopWindow.h"
#include "ui/npc/NpcSelectWindow.h"

namespace orvo {

void CoopSeatStep::afterShowWords() {
    auto window = openCoopWindowOrComplete();
    if (!window) return;
    const auto& seats = window->npcBtnHolder();
    // Indexes count from 0: with 3 children, index 2 passes and index 3 completes the step.
    if (!seats || seatIndex_ >= seats->numChildren()) {
        complete();
        return;
    }
    addTarget(seats->getChildAt(seatIndex_));
    addEventOnWindowStart<NpcSelectWindow>([this] { complete(); });
}

}  // namespace orvo
