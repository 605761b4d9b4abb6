/*
 * Takes the first animal the map's finder lists and leaves the words' callback to the zoom.
 */
#include "tutorial/steps/TF_250.h"

#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

void TF_250::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    // No map gives an empty list, so front() is never called on nothing and the zoom gets a null
    // view instead.
    const auto animals = map ? map->finder().getChildrenByClass<AnimalView>() : std::vector<std::shared_ptr<AnimalView>>{};
    zoomToView(animals.empty() ? nullptr : animals.front(), 1.5, 2, std::move(compFunc));
}

}  // namespace orvo
