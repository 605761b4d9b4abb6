/*
 * Hands villager and chest to the shared chest step and adds a camera move, skipped when the
 * villager isn't found.
 */
#include "tutorial/steps/TF_159.h"

#include "map/blockView/BlockView.h"

namespace orvo {

TF_159::TF_159() : NpcChestStep("8_5", "91_2", {1, 0}, 1) {}

void TF_159::beforeShowWords(CompFunc compFunc) {
    auto npc = npcView();
    if (!npc) {
        compFunc();
        return;
    }
    zoomTo({npc->x(), npc->y()}, TARGET_SCALE, 0.5, compFunc);
}

}  // namespace orvo
