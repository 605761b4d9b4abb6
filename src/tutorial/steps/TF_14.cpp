/*
 * Seats the villager if it is found, and completes either way without waiting.
 */
#include "tutorial/steps/TF_14.h"

#include "map/blockView/NpcView.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_14::afterShowWords() {
    if (const auto villager = StepHelper::npcView(NPC_KEY)) villager->sit();
    complete();
}

}  // namespace orvo
