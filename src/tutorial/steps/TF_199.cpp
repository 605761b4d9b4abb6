#include "tutorial/steps/TF_199.h"

#include "map/blockView/NpcView.h"

namespace orvo {

void TF_199::beforeShowWords(CompFunc compFunc) {
    auto npc = findNpc();
    if (!npc) {
        compFunc();
        return;
    }
    npc->setPosition(npc->x() + STEP_FORWARD_X, npc->y() + STEP_FORWARD_Y);
    npc->happy();
    zoomTo({npc->x(), npc->y()}, 1.5, 1, compFunc);
}

// Without a route the walk is no walk, and the step completes at once.
void TF_199::afterShowWords() {
    auto visitor = npc();
    auto dairy = factory();
    if (!visitor || !dairy) {
        complete();
        return;
    }
    zoomTo({dairy->x(), dairy->y()}, 1.5, ACTOR_CAMERA_FACTOR);
    walk(*visitor, routeBeyondFactory(*visitor, *dairy), WALK_TIME_SCALE, [this] { complete(); });
}

}  // namespace orvo
