#include "tutorial/steps/TF_171.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void TF_171::beforeShowWords(CompFunc compFunc) {
    auto station = findViewByHasBlockKey(STATION_PRESET_KEY);
    if (!station) {
        compFunc();
        return;
    }
    zoomTo({station->x(), station->y()}, 1, 1, compFunc);
}

// Without a train view the map calls on at once.
void TF_171::afterShowWords() {
    MapView* map = mapView();
    if (!map) {
        complete();
        return;
    }
    map->enterTrainView(guarded([this] { complete(); }));
}

}  // namespace orvo
