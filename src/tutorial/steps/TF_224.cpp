/*
 * Targets the first child of the station window's grid and completes on SOLD, or at once when
 * there is no window or the grid is empty.
 */
#include "tutorial/steps/TF_224.h"

#include "toolkit/ui/GridContainer.h"
#include "ui/station/StationWindow.h"

namespace orvo {

void TF_224::afterShowWords() {
    auto window = getWindowByClass<StationWindow>();
    GridContainer* grid = window ? window->gridContainer() : nullptr;
    if (!grid || grid->numChildren() == 0) {
        complete();
        return;
    }
    addTarget(grid->getChildAt(0));
    waitFor(window, StationWindow::SOLD, {}, [this](platform::Event&) { complete(); });
}

}  // namespace orvo
