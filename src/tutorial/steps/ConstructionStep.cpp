/*
 * Joins two events that may come in either order, the BLOCKVIEW_BUILT notice and the end of the
 * words; whichever comes second finishes the step.
 */
#include "tutorial/steps/ConstructionStep.h"

#include "eventType/MapViewEventType.h"
#include "map/MapView.h"

namespace orvo {

void ConstructionStep::listenForTheEnd() {
    built_ = false;
    wordsOver_ = false;
    stopWaiting(builtWaiter_);
    builtWaiter_ = 0;
    MapView* map = mapView();
    if (!map) return;
    builtWaiter_ = waitFor(map->shared_from_this(), MapViewEventType::BLOCKVIEW_BUILT, {}, [this](platform::Event&) {
        builtWaiter_ = 0;
        built_ = true;
        if (wordsOver_) finish();
    });
}

bool ConstructionStep::finishIfBuilt() {
    wordsOver_ = true;
    // Not built yet: wordsOver_ is now set, so the waiter itself will finish the step.
    if (!built_) return false;
    finish();
    return true;
}

void ConstructionStep::finish() {
    stopWaiting(builtWaiter_);
    builtWaiter_ = 0;
    complete();
}

}  // namespace orvo
