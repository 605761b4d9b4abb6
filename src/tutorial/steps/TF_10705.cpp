/*
 * Ends when the tree behind the open growth panel either ripens by itself or is skipped.
 */
#include "tutorial/steps/TF_10705.h"

#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/FieldProgressPanel.h"

namespace orvo {

void TF_10705::afterShowWords() {
    auto panel = getPanelByClass<FieldProgressPanel>();
    auto tree = panel ? std::dynamic_pointer_cast<FruitTreeView>(std::shared_ptr<BlockView>(panel->fieldView())) : nullptr;
    if (!tree || tree->isComplete() || !panel->skipBtn()) {
        complete();
        return;
    }
    // The ids are shared because the handler is built before waitFor() returns them. Whichever
    // event comes first cancels both waits, so the other cannot complete the step a second time.
    auto grown = std::make_shared<StepSession::WaiterId>(0);
    auto skipped = std::make_shared<StepSession::WaiterId>(0);
    auto done = [this, grown, skipped](platform::Event&) {
        stopWaiting(*grown);
        stopWaiting(*skipped);
        complete();
    };
    *grown = waitFor(tree, FruitTreeView::GROW_COMPLETE, {}, done);
    *skipped = waitFor(tree, FruitTreeView::SKIP_COMPLETE, {}, done);
    panel->setTouchable(true);
    addTarget(panel->skipBtn());
}

}  // namespace orvo
