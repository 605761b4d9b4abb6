#include "toolkit/display/SymbolBase.h"

namespace orvo {

SymbolBase::SymbolBase() { listenForArrival(); }

// Only one of the two events is listened for at a time, so the hooks cannot run twice in a row.
void SymbolBase::listenForArrival() {
    stageListener_ = addEventListener("addedToStage", [this](platform::Event&) {
        removeEventListener("addedToStage", stageListener_);
        listenForDeparture();
        addedToStage();
    });
}

void SymbolBase::listenForDeparture() {
    stageListener_ = addEventListener("removedFromStage", [this](platform::Event&) {
        removeEventListener("removedFromStage", stageListener_);
        listenForArrival();
        removedFromStage();
    });
}

}  // namespace orvo
