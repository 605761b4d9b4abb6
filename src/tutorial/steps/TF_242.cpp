#include "tutorial/steps/TF_242.h"

#include "platform/display/Button.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopRewardWindow.h"

namespace orvo {

void TF_242::afterShowWords() {
    auto window = getWindowByClass<CoopProgressWindow>();
    if (!window) {
        complete();
        return;
    }
    setSkipCostCheck(true);
    addTarget(window->skipBtn());
    addEventOnWindowStart<CoopRewardWindow>([this] { complete(); });
}

// Cost checks are back on before the runner marks the row done. A step that was replaced instead
// has them switched back on by the step base.
void TF_242::complete() {
    if (!isLive()) return;
    setSkipCostCheck(false);
    TFunc::complete();
}

}  // namespace orvo
