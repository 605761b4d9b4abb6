#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "astar/AStarTree.h"
#include "map/GridPoint.h"
#include "map/GridRect.h"
#include "map/MapData.h"

namespace orvo {

class BlockView;

// What the farm knows of each cell of its grid, as three separate facts: where walkers may go (the
// node tree: a node's existence, its walkable flag and its side links), which view occupies the cell
// (what a touch or a build overlaps) and whether building is allowed there.
//
// Occupants are held weakly. The scene clears a view's cells when it takes the view off the map,
// but a view that is gone without that reads as no occupant instead of a dangling one.
class MapGrid {
public:
    // Cells with x - y beyond this lie past the farm's east edge: they have no node.
    static constexpr int MAX_NODE_X_MINUS_Y = 24;
    // The home and the silo stand here; nothing else may be built in it.
    static constexpr GridRect HOME_YARD{0, 0, 8, 6};
    // Where a pet's outing turns back and where a new pet comes from.
    static constexpr GridPoint PET_OUTING_END{10, 10};

    explicit MapGrid(const MapData& mapData);
    MapGrid(const MapGrid&) = delete;
    MapGrid& operator=(const MapGrid&) = delete;

    AStarTree& aStarTree() { return aStarTree_; }
    const AStarTree& aStarTree() const { return aStarTree_; }
    const platform::Matrix& gridToViewMatrix() const { return mapData_.gridToViewMatrix(); }
    const platform::Matrix& viewToGridMatrix() const { return mapData_.viewToGridMatrix(); }
    int gridWidth() const { return mapData_.gridWidth(); }
    int gridHeight() const { return mapData_.gridHeight(); }
    int minX() const { return mapData_.minGridX(); }
    int minY() const { return mapData_.minGridY(); }
    int maxX() const { return mapData_.maxGridX(); }
    int maxY() const { return mapData_.maxGridY(); }

    // Cells of the rectangle (gridX, gridY, w, h) inside the grid get the value; others are skipped.
    void setAreaBuildable(int gridX, int gridY, int w, int h, bool buildable);
    void setAreaOccupant(int gridX, int gridY, int w, int h, const std::shared_ptr<BlockView>& occupant = nullptr);
    // Frees the cells of the rectangle that still name this occupant (or one that is gone); cells
    // another view took over meanwhile keep it.
    void clearAreaOccupant(const GridRect& area, const BlockView* occupant);
    // Walkability for an object of w x h cells anchored at (gridX, gridY). Its first column and row
    // stay as they are, so walkers pass along its two back edges: only the inner (w - 1) x (h - 1)
    // nodes change. An object one cell thin has no inner nodes; instead the links across its long
    // side are cut (or restored) between its cells and the next column (w = 1) or row (h = 1).
    void setAreaWalkable(int gridX, int gridY, int w, int h, bool walkable);
    // Every cell of the grid whose node is walkable in fromGrid gets the buildable value: the
    // scene marks the roads of a scratch tree with it. Cells outside the grid are never buildable.
    void markFromAStarGrid(const AStarTree& fromGrid, bool buildable);

    // The occupying view; none for a free cell or one outside the grid.
    std::shared_ptr<BlockView> getOccupant(int gridX, int gridY) const;
    bool isOccupied(int gridX, int gridY) const;
    // The occupants of the rectangle, row by row from the top, each row from the left; a view that
    // covers several of its cells is listed once for each.
    std::vector<std::shared_ptr<BlockView>> getOccupantsIn(int gridX, int gridY, int w, int h) const;
    // Inside the grid, marked buildable and free of occupants. The far corner, whose diagonal has
    // no depth layer in the scene, is never buildable.
    bool isBuildable(int gridX, int gridY) const;
    bool isBuildableArea(int gridX, int gridY, int w, int h) const;

    // The cell's node; none outside the grid or where the node was removed.
    AStarNode* getAStarNode(int gridX, int gridY) { return aStarTree_.findNode(gridX, gridY); }
    // The nodes from the start cell to the goal cell, both included; empty when either cell has no
    // node, when they are the same cell or when no route exists.
    std::vector<AStarNode*> findRouteAStarNodes(int fromGridX, int fromGridY, int toGridX, int toGridY);
    // The route from the cell to PET_OUTING_END.
    std::vector<AStarNode*> findWalkableRouteFrom(int fromGridX, int fromGridY);
    // A route into the area: the candidates run over the columns from rect's right edge down to its
    // left and, in each, the rows from its bottom edge up to its top, both edges included, so the far
    // corner comes first. The first walkable candidate that a route reaches gives that route; the
    // start cell itself gives none and is passed over.
    std::vector<AStarNode*> findLinkedWalkableNodeFrom(int gridX, int gridY, const GridRect& rect);

    GridPoint toGridPoint(double px, double py) const { return mapData_.toGridPoint(px, py); }
    platform::Point toViewPoint(int gridX, int gridY) const { return mapData_.toViewPoint(gridX, gridY); }

private:
    bool inGrid(int gridX, int gridY) const;
    // The part of the rectangle inside the grid, reckoned without overflow: an area given by a
    // record or a definition from outside never walks cells beyond the grid. Empty when none.
    GridRect withinGrid(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const;
    void forbidCellsWithoutDepthLayer();
    // Cells are stored row by row.
    std::size_t cellIndex(int gridX, int gridY) const;
    void removeNodesOffTheFarm();
    void setInnerNodesWalkable(int gridX, int gridY, int w, int h, bool walkable);
    void setThinSideLinked(int gridX, int gridY, int w, int h, bool linked);

    MapData mapData_;
    AStarTree aStarTree_;
    std::vector<std::weak_ptr<BlockView>> occupants_;
    std::vector<std::uint8_t> buildable_;
};

}  // namespace orvo
