/*
 * Sends the player to a field and ends on the sowing panel's "ready" rather than on the tap
 * itself.
 */
#include "tutorial/steps/TF_1012.h"

#include "map/blockView/BlockView.h"
#include "ui/panel/SowPanel.h"

namespace orvo {

void TF_1012::afterShowWords() {
    auto field = findViewByHasBlockKey(FIELD_KEY);
    if (!field) {
        complete();
        return;
    }
    addTarget(field);
    waitForPanelReadyAtRoot(isPanel<SowPanel>(), StopReady::Awaited, [this] { complete(); });
}

}  // namespace orvo
