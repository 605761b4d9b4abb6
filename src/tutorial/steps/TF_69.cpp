/*
 * Starts the villager's walk and the zoom together, with the words tied to the walk, then waits
 * for the shop to be selected.
 */
#include "tutorial/steps/TF_69.h"

#include "map/blockView/BlockView.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_69::beforeShowWords(CompFunc compFunc) {
    const auto shop = StepHelper::viewByKey(SHOP_KEY);
    const auto villager = StepHelper::viewByKey(NPC_KEY);
    if (!shop || !villager) {
        compFunc();
        return;
    }
    // A shop at grid (10, 10) with width 4 gives the goal (14, 8), just past its width and two
    // rows up.
    StepHelper::walkTo(villager, 1, {shop->gridX() + shop->w(), shop->gridY() - 2}, guarded(compFunc));
    zoomTo({shop->x(), shop->y()}, TARGET_SCALE, 1);
}

void TF_69::afterShowWords() {
    const auto shop = StepHelper::viewByKey(SHOP_KEY);
    if (!shop) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(shop, [this] { complete(); });
}

}  // namespace orvo
