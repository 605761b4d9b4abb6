/*
 * Shortens a villager's route to the factory, and after the words waits for the factory's tap.
 */
#include "tutorial/steps/TF_10802.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

// The first cell, then the last eight: one stride to seven cells before the goal, then cell by cell.
TFunc::Route TF_10802::strideThenWalk(Route route) {
    // front() needs a cell, so an empty route goes back as it is.
    if (route.empty()) return route;
    Route walked{route.front()};
    // Of 20 cells, the first and those at index 12 to 19 remain, nine in all. The minimum keeps
    // the start of the range inside a route shorter than eight.
    walked.insert(walked.end(), route.end() - std::ptrdiff_t(std::min(LAST_CELLS, route.size())), route.end());
    return walked;
}

void TF_10802::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    auto villager = findViewByBlockKey("8_7");
    auto factory = factoryView();
    auto* walker = dynamic_cast<IHasCommander*>(villager.get());
    if (!map || !walker || !factory) {
        compFunc();
        return;
    }
    // A factory of size 3 at (10, 10) gives the goal (13, 13), diagonally past its far corner.
    const int toX = factory->gridX() + factory->size();
    const int toY = factory->gridY() + factory->size();
    walk(*walker, strideThenWalk(map->mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), toX, toY)),
         1, std::move(compFunc));
    zoomToCell(toX, toY, 1.5, 1);
}

void TF_10802::afterShowWords() {
    auto factory = factoryView();
    // No callback here, so a tap counts while the camera is still moving.
    zoomToView(factory, 1.5, 0.25);
    waitForTapOrComplete(factory, [this] { complete(); });
}

}  // namespace orvo
