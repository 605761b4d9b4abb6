#include "toolkit/display/StageSprite.h"

namespace orvo {

StageSprite::StageSprite() { listenForArrival(); }

// Only one of the two events is listened for at a time, so the hooks cannot run twice in a row.
void StageSprite::listenForArrival() {
    stageListener_ = addEventListener("addedToStage", [this](platform::Event&) {
        removeEventListener("addedToStage", stageListener_);
        listenForDeparture();
        addedToStage();
    });
}

void StageSprite::listenForDeparture() {
    stageListener_ = addEventListener("removedFromStage", [this](platform::Event&) {
        removeEventListener("removedFromStage", stageListener_);
        listenForArrival();
        removedFromStage();
    });
}

}  // namespace orvo
