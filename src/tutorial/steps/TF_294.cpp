/*
 * Points at the pay button of the open cost window, or completes at once when there is no such
 * window.
 */
#include "tutorial/steps/TF_294.h"

#include "ui/dialog/CostWindow.h"

namespace orvo {

void TF_294::afterShowWords() {
    auto window = getWindowByClass<CostWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(shownPayButton(*window));
    addCompleteOnWindowClosed(window);
}

}  // namespace orvo
