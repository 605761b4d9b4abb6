/*
 * Sends the villager to a cell beside the first fruit tree while the camera goes to the same cell.
 */
#include "tutorial/steps/TF_129.h"

#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_129::beforeShowWords(CompFunc compFunc) {
    setSkipGainCheck(true);
    MapView* map = mapView();
    const auto trees = map ? map->finder().getChildrenByClass<FruitTreeView>() : std::vector<std::shared_ptr<FruitTreeView>>{};
    tree_ = trees.empty() ? nullptr : trees.front();
    if (trees.empty()) {
        compFunc();
        return;
    }
    // Two cells along x from the tree: one at (5, 7) gives (7, 7).
    const GridPoint beside{trees.front()->gridX() + 2, trees.front()->gridY()};
    // The words wait for the walk, not the camera: the callback goes to the walk alone.
    StepHelper::walkTo(StepHelper::viewByKey(NPC_KEY), 1, beside, guarded(compFunc));
    zoomToCell(beside.x, beside.y, CAMERA_SCALE, CAMERA_FACTOR);
}

}  // namespace orvo
