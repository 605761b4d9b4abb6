/*
 * Chains two zooms before the words, then points at the garage and listens for its window.
 */
#include "tutorial/steps/TF_287.h"

#include "map/blockView/BlockView.h"
#include "ui/garage/GarageProgressWindow.h"

namespace orvo {

void TF_287::beforeShowWords(CompFunc compFunc) {
    // The second zoom starts in the first one's callback, so the garage is looked up only when the
    // ride down the road is over.
    zoomToCell(ROAD.x, ROAD.bottom() - 10, 0.5, 16, [this, compFunc = std::move(compFunc)] {
        zoomToView(findViewByHasBlockKey(GARAGE_PRESET_KEY), 1, 4, compFunc);
    });
}

void TF_287::afterShowWords() {
    // Looked up again, as it may be missing; then the step completes.
    auto garage = findViewByHasBlockKey(GARAGE_PRESET_KEY);
    if (!garage) {
        complete();
        return;
    }
    addTarget(garage);
    addEventOnWindowStart<GarageProgressWindow>([this] { complete(); });
}

}  // namespace orvo
