#pragma once

#include "astar/AStarTree.h"
#include "map/MapData.h"
#include "map/MapGrid.h"

namespace orvo::test {

// The farm's geometry as the game prepares its map.
inline MapData farmMapData() { return MapData(100, 50, -10, -20, 48, 48); }

// The roads as the map scene marks them when it starts: a scratch tree over twice the grid's
// bounds, unwalkable but on the roads, whose walkable cells become unbuildable on the grid.
inline void markRoads(MapGrid& grid, const MapData& mapData) {
    AStarTree roads(mapData.minGridX() * 2, mapData.minGridY() * 2, mapData.maxGridX() * 2, mapData.maxGridY() * 2);
    roads.clearWalkable();
    mapData.applyRoad(roads);
    grid.markFromAStarGrid(roads, false);
}

}  // namespace orvo::test
