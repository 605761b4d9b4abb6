#include "tutorial/steps/TF_1020616.h"

#include "ui/panel/SkipBuildPanel.h"

namespace orvo {

void TF_1020616::afterShowWords() {
    if (!waitsAfterWords()) return;
    auto panel = getPanelByClass<SkipBuildPanel>();
    if (!panel || !panel->skipBtn()) return;
    panel->setTouchable(true);
    addTarget(panel->skipBtn());
}

}  // namespace orvo
