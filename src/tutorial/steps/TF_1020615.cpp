/*
 * Adds a second way out of the construction wait, through the skip panel. The early returns don't
 * call complete(), because the inherited wait still ends the step when the construction finishes.
 */
#include "tutorial/steps/TF_1020615.h"

#include "map/MapView.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/SkipBuildPanel.h"

namespace orvo {

void TF_1020615::afterShowWords() {
    if (!waitsAfterWords()) return;
    auto panel = getPanelByClass<BuildProgressPanel>();
    if (!panel || !panel->ingBtn()) return;
    panel->setTouchable(true);
    waitFor(mapView()->shared_from_this(), Panel::READY,
            [](platform::Event& event) { return dynamic_cast<const SkipBuildPanel*>(event.target()) != nullptr; },
            [this](platform::Event& event) {
                // Stopped here, the "ready" event does not reach the listeners that would come
                // after this one.
                event.stopImmediatePropagation();
                complete();
            });
    addTarget(panel->ingBtn());
}

}  // namespace orvo
