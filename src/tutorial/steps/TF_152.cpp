/*
 * Stores the chosen tree in tree_, even when null, then moves the camera to it; without one the
 * words follow directly.
 */
#include "tutorial/steps/TF_152.h"

#include "map/blockView/FruitTreeView.h"

namespace orvo {

void TF_152::beforeShowWords(CompFunc compFunc) {
    const auto tree = findGatherFruitTreeView(TREE_KEY);
    tree_ = tree;
    if (!tree) {
        compFunc();
        return;
    }
    zoomTo({tree->x(), tree->y()}, TARGET_SCALE, 1, compFunc);
}

}  // namespace orvo
