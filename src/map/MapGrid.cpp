/*
 * Keeps three independent facts for a cell of the farm: whether walkers can cross it, which view
 * stands on it and whether building is allowed there. Walkability lives in the node tree, the
 * other two in flat tables that share one index. The constructor fills them in, first cutting
 * nodes out of the tree and then closing cells to building. The area setters go through
 * withinGrid, which clips a rectangle to the grid, so the unchecked cellIndex sees valid cells
 * only. Route searches read the tree alone: occupying a cell or forbidding building on it does not
 * stop a walker.
 */
#include "map/MapGrid.h"

#include <algorithm>

namespace orvo {
namespace {

// Links the two nodes both ways (first's side toSecond leads to second, second's side toFirst back)
// or cuts both links; a pair that lacks a node is left alone.
void setPairLinked(AStarNode* first, AStarNode::Side toSecond, AStarNode* second, AStarNode::Side toFirst,
                   bool linked) {
    if (!first || !second) return;
    if (linked) {
        first->resetNeighbor(toSecond, second);
        second->resetNeighbor(toFirst, first);
    } else {
        first->unlink(second);
        second->unlink(first);
    }
}

// Both bounds are inclusive, hence the + 1: columns from -2 to 5 make 5 - (-2) + 1 = 8. Inverted
// bounds give no cells instead of a huge unsigned count.
std::size_t cellCount(const MapData& mapData) {
    const int columns = mapData.maxGridX() - mapData.minGridX() + 1;
    const int rows = mapData.maxGridY() - mapData.minGridY() + 1;
    return columns > 0 && rows > 0 ? std::size_t(columns) * std::size_t(rows) : 0;
}

}  // namespace

MapGrid::MapGrid(const MapData& mapData)
    : mapData_(mapData),
      aStarTree_(mapData.minGridX(), mapData.minGridY(), mapData.maxGridX(), mapData.maxGridY()),
      occupants_(cellCount(mapData)),
      buildable_(cellCount(mapData), true) {
    // The tree comes complete from its constructor, and nodes are only taken out here, so code
    // that asks for a node has to expect null even for a cell inside the grid.
    removeNodesOffTheFarm();
    setAreaBuildable(HOME_YARD.x, HOME_YARD.y, HOME_YARD.width, HOME_YARD.height, false);
    forbidCellsWithoutDepthLayer();
}

// The railway's cells stay out of the tree except where the main road crosses it; the tables keep
// the removed cells.
void MapGrid::removeNodesOffTheFarm() {
    forEachCell(GridRect{minX(), minY(), maxX() - minX() + 1, maxY() - minY() + 1}, [this](int x, int y) {
        const bool pastEastEdge = x - y > MAX_NODE_X_MINUS_Y;
        const bool onRailway = MapData::RAIL_ROAD.contains(x, y) && !MapData::PASTURE_MAIN_ROAD.contains(x, y);
        AStarNode* node = aStarTree_.findNode(x, y);
        if (node && (pastEastEdge || onRailway)) aStarTree_.deleteNode(*node);
    });
}

// The scene draws a view in the layer of its cell's diagonal, and the last diagonal (the far corner)
// has none: a block put down there would not be drawn nor reached again, record and all.
void MapGrid::forbidCellsWithoutDepthLayer() {
    forEachCell(withinGrid(minX(), minY(), std::int64_t(maxX()) - minX() + 1, std::int64_t(maxY()) - minY() + 1),
                [this](int x, int y) {
                    if (x + y >= mapData_.maxGridZ()) buildable_[cellIndex(x, y)] = false;
                });
}

// The sums are made in 64 bits and only the clipped result is narrowed to int. With columns
// starting at 0, x = -2 and w = 5 give left 0 and right 3, so three columns remain.
GridRect MapGrid::withinGrid(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    const std::int64_t left = std::max<std::int64_t>(x, minX());
    const std::int64_t top = std::max<std::int64_t>(y, minY());
    const std::int64_t right = std::min<std::int64_t>(x + w, std::int64_t(maxX()) + 1);
    const std::int64_t bottom = std::min<std::int64_t>(y + h, std::int64_t(maxY()) + 1);
    if (w <= 0 || h <= 0 || left >= right || top >= bottom) return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

bool MapGrid::inGrid(int gridX, int gridY) const {
    return gridX >= minX() && gridX <= maxX() && gridY >= minY() && gridY <= maxY();
}

// The cell must lie inside the grid: a coordinate below the minimum would wrap to a huge unsigned
// index. Callers test inGrid or clip with withinGrid first.
std::size_t MapGrid::cellIndex(int gridX, int gridY) const {
    const auto columns = std::size_t(maxX() - minX() + 1);
    return std::size_t(gridY - minY()) * columns + std::size_t(gridX - minX());
}

void MapGrid::setAreaBuildable(int gridX, int gridY, int w, int h, bool buildable) {
    forEachCell(withinGrid(gridX, gridY, w, h), [&](int x, int y) { buildable_[cellIndex(x, y)] = buildable; });
}

void MapGrid::setAreaOccupant(int gridX, int gridY, int w, int h, const std::shared_ptr<BlockView>& occupant) {
    forEachCell(withinGrid(gridX, gridY, w, h), [&](int x, int y) { occupants_[cellIndex(x, y)] = occupant; });
}

void MapGrid::clearAreaOccupant(const GridRect& area, const BlockView* occupant) {
    forEachCell(withinGrid(area.x, area.y, area.width, area.height), [&](int x, int y) {
        std::weak_ptr<BlockView>& cell = occupants_[cellIndex(x, y)];
        // Locking once gives one answer for both tests. A cell whose view has expired is tidied up
        // here, whoever asked.
        const auto current = cell.lock();
        if (!current || current.get() == occupant) cell.reset();
    });
}

// A 3 x 2 object at (5, 5) blocks the nodes (6, 6) and (7, 6) only. A 1 x 1 object changes
// nothing: it has no inner node, and the product 1 does not reach the link step.
void MapGrid::setAreaWalkable(int gridX, int gridY, int w, int h, bool walkable) {
    setInnerNodesWalkable(gridX, gridY, w, h, walkable);
    if (std::int64_t(w) * h > 1) setThinSideLinked(gridX, gridY, w, h, walkable);
}

void MapGrid::setInnerNodesWalkable(int gridX, int gridY, int w, int h, bool walkable) {
    forEachCell(withinGrid(std::int64_t(gridX) + 1, std::int64_t(gridY) + 1, std::int64_t(w) - 1, std::int64_t(h) - 1),
                [&](int x, int y) {
                    if (AStarNode* node = getAStarNode(x, y)) node->setWalkable(walkable);
                });
}

// The pairs across the long side: the object's column and the next (w = 1) or its row and the next
// (h = 1), both inside the grid, or there is no pair.
void MapGrid::setThinSideLinked(int gridX, int gridY, int w, int h, bool linked) {
    // For w = 1 and h = 3 at (5, 5) the pairs are (5, 6)-(6, 6) and (5, 7)-(6, 7); the first row
    // keeps its link, as the first row of a wider object keeps its nodes.
    if (w == 1) {
        const GridRect pairs = withinGrid(gridX, std::int64_t(gridY) + 1, 2, std::int64_t(h) - 1);
        // Clipping at the grid's edge can leave one column, which has no partner to link to.
        if (pairs.width != 2) return;
        for (int y = pairs.y; y < pairs.bottom(); ++y) {
            setPairLinked(getAStarNode(pairs.x, y), AStarNode::RIGHT, getAStarNode(pairs.x + 1, y), AStarNode::LEFT, linked);
        }
    } else if (h == 1) {
        const GridRect pairs = withinGrid(std::int64_t(gridX) + 1, gridY, std::int64_t(w) - 1, 2);
        if (pairs.height != 2) return;
        for (int x = pairs.x; x < pairs.right(); ++x) {
            setPairLinked(getAStarNode(x, pairs.y), AStarNode::BOTTOM, getAStarNode(x, pairs.y + 1), AStarNode::TOP, linked);
        }
    }
}

void MapGrid::markFromAStarGrid(const AStarTree& fromGrid, bool buildable) {
    for (const AStarNode* node : fromGrid.getAll()) {
        if (node->walkable() && inGrid(node->gridX(), node->gridY())) {
            buildable_[cellIndex(node->gridX(), node->gridY())] = buildable;
        }
    }
}

std::shared_ptr<BlockView> MapGrid::getOccupant(int gridX, int gridY) const {
    return inGrid(gridX, gridY) ? occupants_[cellIndex(gridX, gridY)].lock() : nullptr;
}

bool MapGrid::isOccupied(int gridX, int gridY) const {
    return inGrid(gridX, gridY) && !occupants_[cellIndex(gridX, gridY)].expired();
}

std::vector<std::shared_ptr<BlockView>> MapGrid::getOccupantsIn(int gridX, int gridY, int w, int h) const {
    std::vector<std::shared_ptr<BlockView>> occupants;
    forEachCell(withinGrid(gridX, gridY, w, h), [&](int x, int y) {
        if (auto occupant = getOccupant(x, y)) occupants.push_back(std::move(occupant));
    });
    return occupants;
}

bool MapGrid::isBuildable(int gridX, int gridY) const {
    return inGrid(gridX, gridY) && buildable_[cellIndex(gridX, gridY)] && !isOccupied(gridX, gridY);
}

// An area reaching out of the grid has a cell that is not buildable; an empty one has none.
bool MapGrid::isBuildableArea(int gridX, int gridY, int w, int h) const {
    if (w <= 0 || h <= 0) return true;
    // Equality with the clipped rectangle proves that the whole area is inside, so the sums in the
    // loops below cannot overflow.
    if (withinGrid(gridX, gridY, w, h) != GridRect{gridX, gridY, w, h}) return false;
    for (int y = gridY; y < gridY + h; ++y) {
        for (int x = gridX; x < gridX + w; ++x) {
            if (!isBuildable(x, y)) return false;
        }
    }
    return true;
}

std::vector<AStarNode*> MapGrid::findRouteAStarNodes(int fromGridX, int fromGridY, int toGridX, int toGridY) {
    return aStarTree_.solve(fromGridX, fromGridY, toGridX, toGridY);
}

std::vector<AStarNode*> MapGrid::findWalkableRouteFrom(int fromGridX, int fromGridY) {
    return findRouteAStarNodes(fromGridX, fromGridY, PET_OUTING_END.x, PET_OUTING_END.y);
}

std::vector<AStarNode*> MapGrid::findLinkedWalkableNodeFrom(int gridX, int gridY, const GridRect& rect) {
    // right() and bottom() are one past the last cell, so the search also tries the column and row
    // just beyond the area. For a 2 x 2 rect at (10, 10) it starts at (12, 12), goes up to (12,
    // 10), then continues with column 11.
    for (int x = rect.right(); x >= rect.x; --x) {
        for (int y = rect.bottom(); y >= rect.y; --y) {
            const AStarNode* candidate = getAStarNode(x, y);
            if (!candidate || !candidate->walkable()) continue;
            // Every walkable candidate may cost a full route search, and an empty route means
            // trying the next one. The order decides the result, not the length of the route.
            if (auto route = findRouteAStarNodes(gridX, gridY, x, y); !route.empty()) return route;
        }
    }
    return {};
}

}  // namespace orvo
