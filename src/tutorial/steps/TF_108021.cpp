/*
 * Holds the words until a panel is ready, then looks for the repair panel by its class.
 */
#include "tutorial/steps/TF_108021.h"

#include "ui/panel/HouseRepairPanel.h"

namespace orvo {

void TF_108021::beforeShowWords(CompFunc compFunc) {
    // The filter accepts any panel; the class is checked only after the words.
    waitForPanelReadyAtRoot([](const Panel&) { return true; }, StopReady::Awaited, std::move(compFunc));
}

void TF_108021::afterShowWords() {
    auto panel = getPanelByClass<HouseRepairPanel>();
    if (!panel || !panel->repairBtn()) {
        complete();
        return;
    }
    addEventWhenPanelClosed(panel, [this] { complete(); });
    panel->setTouchable(true);
    addTarget(panel->repairBtn());
}

}  // namespace orvo
