/*
 * Points at the close button and completes on the window's close event, not on the tap itself.
 */
#include "tutorial/steps/TF_275.h"

#include "ui/attendance/AttendanceWindow.h"

namespace orvo {

void TF_275::afterShowWords() {
    auto window = getWindowByClass<AttendanceWindow>();
    // Being present is not enough: a hidden button would leave the player nothing to tap.
    if (!window || !window->closeBtn() || !window->closeBtn()->visible()) {
        complete();
        return;
    }
    addTarget(window->closeBtn());
    addEventOnWindowClosed<AttendanceWindow>([this] { complete(); });
}

}  // namespace orvo
