/*
 * Readies the open panel for gathering and decides where the tutorial goes only once that panel
 * has closed. With no panel there is nothing to wait for and the step completes.
 */
#include "tutorial/steps/TF_286.h"

#include "data/block/FruitTree.h"
#include "log/object/FruitTreeLog.h"
#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

void TF_286::afterShowWords() {
    auto panel = getPanelByClass<FruitTreeGatherPanel>();
    if (!panel) {
        complete();
        return;
    }
    if (auto tree = panel->fruitTreeView()) tree->setTouchable(false);
    if (auto sickle = panel->getSymbolByIdx(0)) addTarget(sickle);
    panel->setTouchable(true);
    // Judged at the close, since the player can go on gathering until then.
    addEventWhenPanelClosed(panel, [this] {
        if (someTreeGatheredToCapacity()) {
            complete();
        } else {
            goTo(RETRY_ID);
        }
    });
}

// Any tree on the map counts, not just the panel's. With a capacity of 5, a total of 5 passes
// while 4 sends the player back; a missing map also counts as not gathered.
bool TF_286::someTreeGatheredToCapacity() {
    MapView* map = mapView();
    if (!map) return false;
    for (const auto& tree : map->finder().getChildrenByClass<FruitTreeView>()) {
        const auto kind = tree->fruitTree();
        if (tree->fruitTreeLog() && kind && tree->fruitTreeLog()->totalQty() == kind->capa()) return true;
    }
    return false;
}

}  // namespace orvo
