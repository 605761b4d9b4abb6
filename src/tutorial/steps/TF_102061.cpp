/*
 * Shows a villager, then sends it off while the tutorial moves on.
 */
#include "tutorial/steps/TF_102061.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

void TF_102061::beforeShowWords(CompFunc compFunc) { zoomToView(findViewByBlockKey("8_4"), 1.5, 1, std::move(compFunc)); }

void TF_102061::afterShowWords() {
    MapView* map = mapView();
    auto villager = findViewByBlockKey("8_4");
    // The cast of a null villager gives null, so a missing one merely skips the walk.
    if (auto* walker = dynamic_cast<IHasCommander*>(villager.get()); walker && map) {
        // From (20, 30) the goal is (20, 24). The empty callback leaves the end of the walk
        // unobserved.
        walk(*walker, map->mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), villager->gridX(),
                                                          villager->gridY() - 6),
             1, {});
    }
    complete();
}

}  // namespace orvo
