/*
 * Puts a chest on the map next to the villager, brings the camera to it and completes when it is
 * selected.
 */
#include "tutorial/steps/TF_56.h"

#include "data/DataManager.h"
#include "data/block/Chest.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_56::beforeShowWords(CompFunc compFunc) {
    const auto villager = StepHelper::viewByKey(NPC_KEY);
    const auto chest = dataManager().getDataByKeyAs<Chest>(CHEST_KEY);
    MapView* map = mapView();
    // A villager at grid (5, 7) gets the chest at (6, 7). If villager, chest data or map is
    // missing, the view is null and the words come at once.
    std::shared_ptr<BlockView> view =
        villager && chest && map ? map->makeAndAdd(chest, villager->gridX() + 1, villager->gridY()) : nullptr;
    chest_ = view;
    if (!view) {
        compFunc();
        return;
    }
    zoomTo({view->x(), view->y()}, TARGET_SCALE, 1);
    // The words follow this delay of half a second, not the end of the zoom.
    delayCall(WORDS_DELAY, compFunc);
}

void TF_56::afterShowWords() {
    const auto chest = chest_.lock();
    if (!chest) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(chest, [this] { complete(); });
}

}  // namespace orvo
