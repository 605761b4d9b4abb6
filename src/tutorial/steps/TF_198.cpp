/*
 * Targets the yes button of the open pet window, and completes at once when no such window is
 * open.
 */
#include "tutorial/steps/TF_198.h"

#include "platform/display/Button.h"
#include "ui/pet/PetSelectWindow.h"

namespace orvo {

void TF_198::afterShowWords() {
    auto window = getWindowByClass<PetSelectWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(window->yesBtn());
    addEventOnWindowClosed<PetSelectWindow>([this] { complete(); });
}

}  // namespace orvo
