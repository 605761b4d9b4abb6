/*
 * Shows villager 8_5 for the words, then a chest whose tap is awaited only from the zoom's
 * callback; a missing villager or chest skips its part.
 */
#include "tutorial/steps/TF_200.h"

#include "map/blockView/BlockView.h"

namespace orvo {

TF_200::TF_200() : NpcChestStep("8_5", "91_4", {1, 1}, 0.5) {}

void TF_200::beforeShowWords(CompFunc compFunc) {
    auto npc = npcView();
    if (!npc) {
        compFunc();
        return;
    }
    zoomTo({npc->x(), npc->y()}, 1, 1, compFunc);
}

void TF_200::afterShowWords() {
    auto chest = placeChest();
    if (!chest) {
        complete();
        return;
    }
    zoomTo({chest->x(), chest->y()}, 1.5, 0.5, [this, chest] { waitForChestTap(chest); });
}

}  // namespace orvo
