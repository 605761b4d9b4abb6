/*
 * Walks a villager to a fruit tree, then repeats a wait for taps until the fruit is gathered. The
 * tree chosen before the words is held weakly and used again after them.
 */
#include "tutorial/steps/TF_10702.h"

#include "log/object/FruitTreeLog.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/IHasCommander.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void TF_10702::beforeShowWords(CompFunc compFunc) {
    // Stays on across all the taps; the complete() override switches it off.
    setSkipGainCheck(true);
    MapView* map = mapView();
    const auto trees = map ? map->finder().getChildrenByClass<FruitTreeView>() : std::vector<std::shared_ptr<FruitTreeView>>{};
    tree_ = trees.empty() ? nullptr : trees.front();
    auto villager = findViewByBlockKey("8_2");
    auto* walker = dynamic_cast<IHasCommander*>(villager.get());
    if (trees.empty() || !walker) {
        compFunc();
        return;
    }
    const int toX = trees.front()->gridX() + 2;
    const int toY = trees.front()->gridY() + 2;
    // The camera gets no callback: the words wait for the walk.
    zoomToCell(toX, toY, 1.5, 1);
    walk(*walker, map->mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), toX, toY), 1,
         std::move(compFunc));
}

void TF_10702::afterShowWords() { waitForTap(); }

// A tree that is gone, or has no record, counts as not ripe.
bool TF_10702::treeComplete() const {
    auto tree = tree_.lock();
    return tree && tree->fruitTreeLog() && tree->fruitTreeLog()->isComplete();
}

// A tap on a ripe tree gathers it; the player goes on tapping until a tap finds nothing to gather.
void TF_10702::waitForTap() {
    auto tree = tree_.lock();
    if (!tree) {
        complete();
        return;
    }
    // Read before the tap, because gathering leaves the tree unripe. A ripe tree gives true here,
    // so another tap is awaited; unripe both before and after the tap ends the step.
    const bool wasComplete = treeComplete();
    addEventWhenBlockViewSelected(tree, [this, wasComplete] {
        const bool again = wasComplete || treeComplete();
        delayCall(0.5, [this, again] {
            if (again) {
                waitForTap();
            } else {
                complete();
            }
        });
    });
}

// The step's own endings pass through here, so the check is restored before the base class
// completes.
void TF_10702::complete() {
    setSkipGainCheck(false);
    ScriptStep::complete();
}

}  // namespace orvo
