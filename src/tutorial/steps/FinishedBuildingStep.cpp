/*
 * Both methods work from the topmost BuildProgressPanel, looked up afresh at each call.
 */
#include "tutorial/steps/FinishedBuildingStep.h"

#include "map/blockView/BlockView.h"
#include "ui/panel/BuildProgressPanel.h"

namespace orvo {

void FinishedBuildingStep::zoomToConstruction(CompFunc then) {
    auto panel = getPanelByClass<BuildProgressPanel>();
    zoomToView(panel ? panel->blockView() : nullptr, 1, 1, std::move(then));
}

void FinishedBuildingStep::openFinishedBuilding() {
    auto panel = getPanelByClass<BuildProgressPanel>();
    if (!panel || !panel->openBtn()) {
        complete();
        return;
    }
    addTarget(panel->openBtn());
    // Touches are switched on for the panel as a whole, since the target is its own button.
    panel->setTouchable(true);
    addEventWhenPanelClosed(panel, [this] { complete(); });
}

}  // namespace orvo
