/*
 * Turns grid cells into view points and back, and uses that mapping to lay quads flat onto cells;
 * it also opens the path nodes that lie on roads. The constructor fixes both matrices.
 * toGridPoint() works from the cell size alone instead of the inverse matrix.
 */
#include "map/MapData.h"

#include <cmath>

#include "astar/AStarTree.h"
#include "map/IsoMatrix.h"
#include "map/MapGrid.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"

namespace orvo {

MapData::MapData(int gridWidth, int gridHeight, int minGridX, int minGridY, int maxGridX, int maxGridY)
    : gridWidth_(gridWidth),
      gridHeight_(gridHeight),
      minGridX_(minGridX),
      minGridY_(minGridY),
      maxGridX_(maxGridX),
      maxGridY_(maxGridY),
      gridToViewMatrix_(gridWidth * 0.5, gridHeight * 0.5, gridWidth * -0.5, gridHeight * 0.5, 0, 0),
      viewToGridMatrix_(gridToViewMatrix_) {
    // The determinant is width x height / 2, so neither cell side may be zero. The copy above
    // relies on gridToViewMatrix_ being declared first.
    viewToGridMatrix_.invert();
}

platform::Point MapData::toViewPoint(int gridX, int gridY) const {
    return gridToViewMatrix_.transformPoint(gridX, gridY);
}

// grid x = vx / width + vy / height and grid y = vy / height - vx / width, each brought over the one
// denominator width x height: whole pixels give whole numerators, whose quotient is floored exactly.
GridPoint MapData::toGridPoint(double px, double py) const {
    const double vx = std::trunc(px);
    const double vy = std::trunc(py);
    const double w = gridWidth_;
    const double h = gridHeight_;
    const double cellArea = w * h;
    // On cells of 100 x 50 the point (60, 40) gives 7000 / 5000 and 1000 / 5000, floored to 1 and
    // 0, hence (2, 1).
    return {int(std::floor((vx * h + vy * w) / cellArea)) + 1, int(std::floor((vy * w - vx * h) / cellArea)) + 1};
}

AStarNode* MapData::entryNode(MapGrid& grid) const { return grid.getAStarNode(ENTRY_CELL.x, ENTRY_CELL.y); }

void MapData::applyRoad(AStarTree& tree) const {
    for (const GridRect& road : ROADS) {
        forEachCell(road, [&tree](int x, int y) {
            // Nodes are only opened here, never closed. TOP_ROAD is not in ROADS, so its nodes
            // stay as they are.
            if (AStarNode* node = tree.findNode(x, y)) node->setWalkable(true);
        });
    }
}

bool MapData::addDisplayObjectWithSkew(platform::MeshBatch& batch, const platform::DisplayObject& displayObject,
                                       double ratio, int gridX, int gridY) const {
    const auto* quad = dynamic_cast<const platform::Quad*>(&displayObject);
    if (!quad) return false;
    platform::Matrix matrix = IsoMatrix::scaled(ratio);
    const platform::Point cell = toViewPoint(gridX, gridY);
    matrix.translate(cell.x, cell.y);
    return batch.addQuad(*quad, &matrix);
}

}  // namespace orvo
