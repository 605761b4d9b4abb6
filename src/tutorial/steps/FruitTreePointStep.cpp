/*
 * Works on the tree held weakly in tree_, and completes when that view has gone meanwhile.
 */
#include "tutorial/steps/FruitTreePointStep.h"

#include "map/blockView/FruitTreeView.h"
#include "ui/panel/FruitTreeGatherPanel.h"

namespace orvo {

void FruitTreePointStep::afterShowWords() {
    const auto tree = tree_.lock();
    if (!tree) {
        complete();
        return;
    }
    // Registered before the tree becomes tappable, so the panel's notice is not missed.
    addEventOnPanelReady<FruitTreeGatherPanel>([this] { complete(); });
    addTarget(tree);
}

}  // namespace orvo
