/*
 * Points at the trip window's skip button and completes when such a window closes, or at once if
 * none is open.
 */
#include "tutorial/steps/TF_155.h"

#include "platform/display/Button.h"
#include "ui/garage/GarageProgressWindow.h"

namespace orvo {

void TF_155::afterShowWords() {
    auto window = getWindowByClass<GarageProgressWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(window->skipBtn());
    addEventOnWindowClosed<GarageProgressWindow>([this] { complete(); });
}

}  // namespace orvo
