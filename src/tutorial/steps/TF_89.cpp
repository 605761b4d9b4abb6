/*
 * Seats the villager if its view is found; the words follow after WORDS_DELAY either way.
 */
#include "tutorial/steps/TF_89.h"

#include "map/MapView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void TF_89::beforeShowWords(CompFunc compFunc) {
    auto npc = findViewByBlockKey<NpcView>(NPC_KEY);
    if (npc) npc->sit();
    delayCall(WORDS_DELAY, compFunc);
}

}  // namespace orvo
