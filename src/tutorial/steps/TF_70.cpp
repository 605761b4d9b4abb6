#include "tutorial/steps/TF_70.h"

#include "platform/display/Button.h"
#include "ui/panel/HouseRepairPanel.h"

namespace orvo {

// The panel that the tap opened is ready only after its pop-in; the words wait for it, and no one
// else hears of it meanwhile.
void TF_70::beforeShowWords(CompFunc compFunc) {
    waitFor(main().shared_from_this(), Panel::READY, {}, [compFunc](platform::Event& event) {
        event.stopImmediatePropagation();
        compFunc();
    });
}

void TF_70::afterShowWords() {
    const auto panel = getPanelByClass<HouseRepairPanel>();
    if (!panel || !panel->repairBtn()) {
        complete();
        return;
    }
    addEventWhenPanelClosed(panel, [this] { complete(); });
    addTarget(panel->repairBtn());
}

}  // namespace orvo
