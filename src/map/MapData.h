#pragma once

#include <array>

#include "map/GridPoint.h"
#include "map/GridRect.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {
class DisplayObject;
class MeshBatch;
}  // namespace platform

namespace orvo {

class AStarNode;
class AStarTree;
class MapGrid;

// The geometry of the farm: isometric cells of gridWidth x gridHeight pixels, the grid's bounds
// (both ends included), how a cell and a point of the map scene relate, and the named stretches of
// road. A cell's view point is the top corner of its diamond; the diamond of (x, y) has its right,
// bottom and left corners at the view points of (x + 1, y), (x + 1, y + 1) and (x, y + 1).
class MapData {
public:
    static constexpr GridPoint ORIGIN{0, 0};
    // The main road along the farm's west side: walkers come in, queue and leave on it.
    static constexpr GridRect PASTURE_MAIN_ROAD{ORIGIN.x - 5, ORIGIN.y + 6, 3, 48};
    // The road's branch into the farm.
    static constexpr GridRect PASTURE_MAIN_ROAD_IN{ORIGIN.x - 5, ORIGIN.y + 6, 8, 3};
    // The railway bed, below the grid's last row: it gets ground and buildable marks only.
    static constexpr GridRect RAIL_ROAD{ORIGIN.x - 16, ORIGIN.y + 56, 80, 5};
    static constexpr GridRect TOP_ROAD{ORIGIN.x - 3, ORIGIN.y - 16, 3, 16};
    static constexpr std::array<GridRect, 3> ROADS{PASTURE_MAIN_ROAD, PASTURE_MAIN_ROAD_IN, RAIL_ROAD};
    // Where newcomers are placed and walks into the farm begin: the column right of the top road,
    // on the origin's row.
    static constexpr GridPoint ENTRY_CELL{TOP_ROAD.x + 1, ORIGIN.y};

    // Camera bounds in pixels as the farm grows: below level 10, levels 10 and 11, levels 12 and 13,
    // from level 14.
    static inline const platform::Rectangle VIEWPORT_1{-1800, -900, 3000, 2000};
    static inline const platform::Rectangle VIEWPORT_2{-1800, -900, 4200, 2700};
    static inline const platform::Rectangle VIEWPORT_3{-3000, -900, 4200, 2700};
    static inline const platform::Rectangle VIEWPORT_4{-3000, -900, 4200, 4000};

    MapData(int gridWidth, int gridHeight, int minGridX, int minGridY, int maxGridX, int maxGridY);

    int gridWidth() const { return gridWidth_; }
    int gridHeight() const { return gridHeight_; }
    int minGridX() const { return minGridX_; }
    int minGridY() const { return minGridY_; }
    int maxGridX() const { return maxGridX_; }
    int maxGridY() const { return maxGridY_; }
    int minGridZ() const { return minGridX_ + minGridY_; }
    int maxGridZ() const { return maxGridX_ + maxGridY_; }

    // view x = gridWidth/2 * (x - y), view y = gridHeight/2 * (x + y).
    const platform::Matrix& gridToViewMatrix() const { return gridToViewMatrix_; }
    // Its inverse: a view point to a fractional grid point.
    const platform::Matrix& viewToGridMatrix() const { return viewToGridMatrix_; }

    // The cell's view point: (1, 0) is (50, 25) on the farm, (0, 1) is (-50, 25).
    platform::Point toViewPoint(int gridX, int gridY) const;
    // Where a view point is dropped onto the map: the point, cut toward zero to whole pixels, lies
    // in the diamond of (x, y) and gives (x + 1, y + 1). Exact on the diamonds' edges, which a
    // floating-point product of the inverse matrix misplaces.
    GridPoint toGridPoint(double px, double py) const;
    // The node of the entry cell in the scene's grid, or none.
    AStarNode* entryNode(MapGrid& grid) const;

    // Makes every node of the tree that lies on a road walkable (cells without a node are skipped).
    void applyRoad(AStarTree& tree) const;
    // Adds a quad or an image to the batch laid flat onto the cells: a 100 x 100 square covers
    // ratio x ratio cells from (gridX, gridY), whatever the object's own position and pivot. False
    // for any other kind of display object, or when the batch refuses its texture.
    bool addDisplayObjectWithSkew(platform::MeshBatch& batch, const platform::DisplayObject& displayObject,
                                  double ratio, int gridX, int gridY) const;

private:
    int gridWidth_;
    int gridHeight_;
    int minGridX_;
    int minGridY_;
    int maxGridX_;
    int maxGridY_;
    platform::Matrix gridToViewMatrix_;
    platform::Matrix viewToGridMatrix_;
};

}  // namespace orvo
