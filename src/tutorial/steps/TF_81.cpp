/*
 * Makes the moving panel and its building touchable and points at the OK button.
 */
#include "tutorial/steps/TF_81.h"

#include "manager/WindowManager.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {

void TF_81::afterShowWords() {
    const auto panel = getPanelByClass<MovingPanel>();
    if (!panel || !panel->okBtn()) {
        complete();
        return;
    }
    panel->setTouchable(true);
    if (const auto building = panel->blockView()) building->setTouchable(true);
    // The step waits for the window manager's empty event, not for the panel's closing, so
    // confirming the placement does not by itself end it.
    waitForWindowManager(WindowManager::EMPTY, {}, [this](platform::Event&) { complete(); });
    addTarget(panel->okBtn());
}

}  // namespace orvo
