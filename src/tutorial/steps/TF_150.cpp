/*
 * Points at the order window's start button and completes when such a window closes, or at once if
 * none is open.
 */
#include "tutorial/steps/TF_150.h"

#include "platform/display/Button.h"
#include "ui/garage/GarageWindow.h"

namespace orvo {

void TF_150::afterShowWords() {
    auto window = getWindowByClass<GarageWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(window->startBtn());
    addEventOnWindowClosed<GarageWindow>([this] { complete(); });
}

}  // namespace orvo
