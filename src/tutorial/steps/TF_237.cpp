/*
 * Zooms to the building and sets target and window listener only in the zoom's callback; without a
 * building it completes at once.
 */
#include "tutorial/steps/TF_237.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "ui/coop/CoopWindow.h"

namespace orvo {

void TF_237::afterShowWords() {
    auto building = findViewByHasBlockKey(PRESET_KEY);
    if (!building) {
        complete();
        return;
    }
    zoomTo({building->x(), building->y()}, 1, 1, [this, building] {
        addTarget(building);
        addEventOnWindowStart<CoopWindow>([this] { complete(); });
    });
}

}  // namespace orvo
