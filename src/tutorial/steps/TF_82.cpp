/*
 * Skips the words when the construction is already complete; otherwise listens for its end and
 * offers the skip button meanwhile.
 */
#include "tutorial/steps/TF_82.h"

#include "map/MapView.h"
#include "platform/display/Button.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/SkipBuildPanel.h"

namespace orvo {

void TF_82::beforeShowWords(CompFunc compFunc) {
    const auto progress = getPanelByClass<BuildProgressPanel>();
    if (progress && progress->isComplete()) {
        // The step ends here without calling compFunc, so the words are not brought up.
        complete();
        return;
    }
    listenForTheEnd();
    compFunc();
}

void TF_82::afterShowWords() {
    if (finishIfBuilt()) return;
    if (!mapView()) {
        finish();
        return;
    }
    // Without this panel or its button nothing is targeted, and the step just waits for the
    // construction to end.
    const auto skip = getPanelByClass<SkipBuildPanel>();
    if (skip && skip->skipBtn()) {
        skip->setTouchable(true);
        addTarget(skip->skipBtn());
    }
}

}  // namespace orvo
