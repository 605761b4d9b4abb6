#include "tutorial/steps/TF_243.h"

#include "platform/display/Button.h"
#include "ui/coop/CoopRewardWindow.h"

namespace orvo {

// Right after the finishing step, which ends at the reward window's very start, that window is
// already up and no further start comes: the words go on with it. A window still opening is waited
// for; with none at all (a restart here) nothing could bring one, so the words show at once and the
// step then completes.
void TF_243::beforeShowWords(CompFunc compFunc) {
    auto window = getWindowByClass<CoopRewardWindow>();
    if (!window || window->phase() == Window::Phase::Started) {
        compFunc();
        return;
    }
    addReadyOrHasWindow<CoopRewardWindow>(compFunc);
}

void TF_243::afterShowWords() {
    auto window = getWindowByClass<CoopRewardWindow>();
    if (!window) {
        complete();
        return;
    }
    addTarget(window->okBtn());
    addCompleteOnWindowClosed(window);
}

}  // namespace orvo
