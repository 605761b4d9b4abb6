/*
 * Waits for the end of the construction and for the speed-up panel at once; either one leads to
 * finish().
 */
#include "tutorial/steps/TF_67.h"

#include "map/MapView.h"
#include "platform/display/Button.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/SkipBuildPanel.h"

namespace orvo {

// Listening starts before the words, so an end that comes while they show is not missed.
void TF_67::beforeShowWords(CompFunc compFunc) {
    listenForTheEnd();
    compFunc();
}

void TF_67::afterShowWords() {
    if (finishIfBuilt()) return;
    const auto panel = getPanelByClass<BuildProgressPanel>();
    MapView* map = mapView();
    if (!panel || !panel->ingBtn() || !map) {
        finish();
        return;
    }
    panel->setTouchable(true);
    skipPanelWaiter_ = waitFor(
        map->shared_from_this(), Panel::READY,
        [](platform::Event& event) { return dynamic_cast<const SkipBuildPanel*>(event.target()) != nullptr; },
        [this](platform::Event&) {
            // This waiter has already fired, so its id is cleared first and finish() does not try
            // to stop it.
            skipPanelWaiter_ = 0;
            finish();
        });
    addTarget(panel->ingBtn());
}

// Drops the panel waiter when the construction ends first, so a speed-up panel that appears later
// cannot finish the step again.
void TF_67::finish() {
    stopWaiting(skipPanelWaiter_);
    skipPanelWaiter_ = 0;
    ConstructionStep::finish();
}

}  // namespace orvo
