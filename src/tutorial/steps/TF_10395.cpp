/*
 * Starts a villager's walk towards the home and completes without waiting for it. Completion comes
 * even when the villager, the home or the map is missing.
 */
#include "tutorial/steps/TF_10395.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

void TF_10395::afterShowWords() {
    MapView* map = mapView();
    auto villager = findViewByBlockKey("8_14");
    auto home = findViewByBlockKey("13_1");
    if (auto* walker = dynamic_cast<IHasCommander*>(villager.get()); walker && home && map) {
        // With the home at (10, 20) the goal is (16, 24).
        walk(*walker, map->mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), home->gridX() + 6,
                                                          home->gridY() + 4),
             1, {});
    }
    complete();
}

}  // namespace orvo
