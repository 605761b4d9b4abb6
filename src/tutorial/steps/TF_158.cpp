/*
 * Waits for this very upgrade window to close and points at its button; without either it
 * completes at once.
 */
#include "tutorial/steps/TF_158.h"

#include "platform/display/Button.h"
#include "ui/dialog/UpgradeWindow.h"

namespace orvo {

void TF_158::afterShowWords() {
    const auto window = getWindowByClass<UpgradeWindow>();
    if (!window || !window->upgradeBtn()) {
        complete();
        return;
    }
    addCompleteOnWindowClosed(window);
    addTarget(window->upgradeBtn());
}

}  // namespace orvo
