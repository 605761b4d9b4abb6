#include "tutorial/steps/TF_195.h"

#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/panel/HouseRepairPanel.h"
#include "ui/window/Panel.h"

namespace orvo {

// The panel takes touches once it has grown in and told the root so; a panel that is already there
// and touchable (or none at all) has nothing more to say, and the words show at once.
void TF_195::beforeShowWords(CompFunc compFunc) {
    auto panel = getPanelByClass<HouseRepairPanel>();
    if (!panel || panel->touchable()) {
        compFunc();
        return;
    }
    waitFor(main().shared_from_this(), Panel::READY, {}, [compFunc](platform::Event& event) {
        event.stopImmediatePropagation();
        compFunc();
    });
}

void TF_195::afterShowWords() {
    auto panel = getPanelByClass<HouseRepairPanel>();
    if (!panel || !panel->repairBtn()) {
        complete();
        return;
    }
    addTarget(panel->repairBtn());
    addEventWhenPanelClosed(panel, [this] { complete(); });
}

}  // namespace orvo
