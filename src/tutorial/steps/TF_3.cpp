/*
 * Points at the first symbol of the attendance grid and completes on the window's attend event;
 * without a window, grid or symbols it completes at once.
 */
#include "tutorial/steps/TF_3.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/attendance/AttendanceWindow.h"

namespace orvo {

void TF_3::afterShowWords() {
    const auto window = getWindowByClass<AttendanceWindow>();
    const auto& grid = window ? window->gridContainer() : nullptr;
    if (!grid || grid->symbols().empty()) {
        complete();
        return;
    }
    waitFor(window, AttendanceWindow::ATTEND, {}, [this](platform::Event&) { complete(); });
    addTarget(grid->symbols().front());
}

}  // namespace orvo
