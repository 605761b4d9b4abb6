/*
 * Brings the camera to the feeder, then makes it the target with moving switched off until
 * complete() switches it back on.
 */
#include "tutorial/steps/TF_68.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/factory/FactoryWindow.h"

namespace orvo {

void TF_68::beforeShowWords(CompFunc compFunc) {
    const auto feeder = StepHelper::viewByKey(FEEDER_KEY);
    if (!feeder) {
        compFunc();
        return;
    }
    zoomTo({feeder->x(), feeder->y()}, 1, 1, compFunc);
}

// The feeder is looked up again, as it may have left the map since the camera move.
void TF_68::afterShowWords() {
    const auto feeder = StepHelper::viewByKey(FEEDER_KEY);
    MapView* map = mapView();
    if (!feeder || !map) {
        complete();
        return;
    }
    map->useMovingBlockView = false;
    switchedMovingOff_ = true;
    addReadyOrHasWindow<FactoryWindow>([this] { complete(); });
    addTarget(feeder);
}

// Moving is switched back on only if this step switched it off, so an early exit leaves the map's
// setting as it was.
void TF_68::complete() {
    if (switchedMovingOff_) {
        if (MapView* map = mapView()) map->useMovingBlockView = true;
        switchedMovingOff_ = false;
    }
    TFunc::complete();
}

}  // namespace orvo
