/*
 * Waits for one tap on the first fruit tree found.
 */
#include "tutorial/steps/TF_10707.h"

#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void TF_10707::afterShowWords() {
    MapView* map = mapView();
    const auto trees = map ? map->finder().getChildrenByClass<FruitTreeView>() : std::vector<std::shared_ptr<FruitTreeView>>{};
    if (trees.empty()) {
        complete();
        return;
    }
    // Switched on only once a tree is known, so the early return leaves it untouched. The tap
    // switches it off at once, before the quarter-second delay.
    setSkipGainCheck(true);
    addEventWhenBlockViewSelected(trees.front(), [this] {
        setSkipGainCheck(false);
        delayCall(0.25, [this] { complete(); });
    });
}

}  // namespace orvo
