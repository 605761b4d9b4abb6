/*
 * Narrows the open panel's touch to one button and listens for the window behind it; without panel
 * or button the step completes at once.
 */
#include "tutorial/steps/TF_251.h"

#include "ui/panel/AnimalGatherPanel.h"
#include "ui/window/AnimalWindow.h"

namespace orvo {

void TF_251::afterShowWords() {
    auto panel = getPanelByClass<AnimalGatherPanel>();
    if (!panel || !panel->detailBtn()) {
        complete();
        return;
    }
    // The panel as a whole is made touchable below, so its symbols have to be shut out on their
    // own.
    if (panel->symbolHolder()) panel->symbolHolder()->setTouchable(false);
    addTarget(panel->detailBtn());
    panel->setTouchable(true);
    addEventOnWindowStart<AnimalWindow>([this] { complete(); });
}

}  // namespace orvo
