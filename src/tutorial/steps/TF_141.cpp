/*
 * Moves the camera in two legs before the words, first to the road and then to the garage, and
 * afterwards waits for a tap on the map.
 */
#include "tutorial/steps/TF_141.h"

#include "event/MapEventType.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"

namespace orvo {

void TF_141::beforeShowWords(CompFunc compFunc) {
    // The start row is counted back from the road's end: y 4 and height 30 give 4 + 30 - 10 = 24.
    zoomToCell(ROAD.x, ROAD.y + ROAD.height - SWEEP_ROWS_ABOVE_END, 0.5, 1, [this, compFunc] {
        auto garage = garageView();
        if (!garage) {
            compFunc();
            return;
        }
        zoomTo({garage->x(), garage->y()}, 1, 4, compFunc);
    });
}

void TF_141::afterShowWords() {
    auto garage = garageView();
    if (!garage) {
        complete();
        return;
    }
    addTarget(garage);
    waitFor(mapView()->shared_from_this(), MapEventType::BLOCKVIEW_SELECTED, {},
            [this](platform::Event&) { complete(); });
}

}  // namespace orvo
