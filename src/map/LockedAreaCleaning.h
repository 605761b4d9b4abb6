#pragma once

#include <array>
#include <memory>
#include <vector>

#include "map/GridPoint.h"

namespace orvo {

class LockedAreaBlockView;
class MapView;

// The clearing of a bought locked area: the cover clears tile by tile while villager 19 walks a
// snake over the area, down and up its columns two cells apart, at twice its pace; when the
// villager arrives, the cover and the villager leave the map.
//
// The snake's corners are fixed for an area of 8 x 8 cells, the size of every locked area of the
// content; a larger area would keep the rest of its cover until the villager has gone.
class LockedAreaCleaning {
public:
    static constexpr int CLEANER_NPC_ID = 19;
    static constexpr double WALK_TIME_SCALE = 2;
    // The corners as offsets from the area's anchor cell, in walking order. The first is where the
    // villager appears, one row above the area.
    static constexpr std::array<GridPoint, 8> CORNERS{
        {{1, -1}, {1, 7}, {3, 7}, {3, 1}, {5, 1}, {5, 7}, {7, 7}, {7, -1}}};

    // The cells of the walk over the area anchored at (gridX, gridY): each corner and the cells up to,
    // but not including, the next one, then the last corner. 35 cells.
    static std::vector<GridPoint> routeCells(int gridX, int gridY);
    // The cover starts clearing and the villager starts walking; cells without a path node are
    // left out of the walk.
    static void start(MapView& mapView, const std::shared_ptr<LockedAreaBlockView>& area);
};

}  // namespace orvo
