/*
 * Moves the block of an open placement panel next to a field, then waits for the player to close
 * that panel. The panel is looked up again after the words, since nothing is kept between the two
 * phases.
 */
#include "tutorial/steps/TF_1010.h"

#include "map/BlockViewContainerStack.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {

void TF_1010::beforeShowWords(CompFunc compFunc) {
    auto field = findViewByHasBlockKey(FIELD_KEY);
    auto panel = getPanelByClass<MovingPanel>();
    auto placed = panel ? panel->blockView() : nullptr;
    if (field && placed) {
        // A field at (10, 5) puts the block at (12, 5).
        const int gridX = field->gridX() + 2;
        const int gridY = field->gridY();
        // The stack and the view's own coordinates must name the same cell, and the panel is
        // fitted after both are set.
        mapView()->viewStack().add(placed, gridX, gridY);
        placed->setGridX(gridX);
        placed->setGridY(gridY);
        panel->stickAndResize();
    }
    zoomToView(field, 1, 1, std::move(compFunc));
}

void TF_1010::afterShowWords() {
    auto panel = getPanelByClass<MovingPanel>();
    if (!panel || !panel->okBtn()) {
        complete();
        return;
    }
    addTarget(panel->okBtn());
    if (auto placed = panel->blockView()) placed->setTouchable(true);
    panel->okBtn()->setEnabled(true);
    panel->setTouchable(true);
    addEventWhenPanelClosed(panel, [this] { complete(); });
}

}  // namespace orvo
