/*
 * Waits for an upgrade window to start and points at the inventory window's upgrade button; a
 * missing window or button completes the step at once.
 */
#include "tutorial/steps/TF_157.h"

#include "platform/display/Button.h"
#include "ui/dialog/UpgradeWindow.h"
#include "ui/window/InvenWindow.h"

namespace orvo {

void TF_157::afterShowWords() {
    const auto window = getWindowByClass<InvenWindow>();
    if (!window || !window->upgradeBtn()) {
        complete();
        return;
    }
    addEventOnWindowStart<UpgradeWindow>([this] { complete(); });
    addTarget(window->upgradeBtn());
}

}  // namespace orvo
