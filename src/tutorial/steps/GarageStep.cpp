/*
 * Finds the garage on the map by its preset key, makes it the step's target and leaves the
 * caller's window test to decide which opened window completes the step.
 */
#include "tutorial/steps/GarageStep.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

std::shared_ptr<BlockView> GarageStep::garageView() {
    return findViewByHasBlockKey(GARAGE_PRESET_KEY);
}

void GarageStep::pointAtGarageUntil(WindowTest isOpened) {
    auto garage = garageView();
    if (!garage) {
        complete();
        return;
    }
    addTarget(garage);
    addEventOnWindowStart(std::move(isOpened), [this] { complete(); });
}

}  // namespace orvo
