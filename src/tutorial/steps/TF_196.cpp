#include "tutorial/steps/TF_196.h"

#include "map/blockView/NpcView.h"

namespace orvo {

// Without a route the villager is glad where it stands, and the camera still goes to the workshop.
void TF_196::beforeShowWords(CompFunc compFunc) {
    auto visitor = findNpc();
    if (!visitor) {
        compFunc();
        return;
    }
    Route route;
    if (auto workshop = factory()) {
        route = routeBeyondFactory(*visitor, *workshop);
        zoomTo({workshop->x(), workshop->y()}, 1.5, ACTOR_CAMERA_FACTOR);
    }
    walk(*visitor, route, WALK_TIME_SCALE, [this, compFunc] {
        if (auto arrived = npc()) arrived->happy();
        compFunc();
    });
}

void TF_196::afterShowWords() {
    if (auto arrived = npc()) arrived->sit();
    complete();
}

}  // namespace orvo
