/*
 * Checks the grid that says where the farm can be built on, what stands on each cell and where one
 * can walk. A fresh MapGrid is built from the farm's map data for each test, then changed through
 * area calls and read back cell by cell, link by link or as a route. Buildability, occupants and
 * walkability are separate layers: an occupant blocks building, while walking is blocked by
 * unwalkable nodes or by cut links between neighbours. Areas are clipped to the grid, and some
 * cells inside its bounds have no node at all.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "FarmGrid.h"
#include "astar/AStarNode.h"
#include "map/GridRect.h"
#include "map/MapData.h"
#include "map/MapGrid.h"

namespace orvo {
namespace {

using Cell = std::pair<int, int>;

// The grid only keeps, compares and hands back its occupants, so a stand-in owned by a shared int
// serves as a view here.
std::shared_ptr<BlockView> standInView() {
    // The aliasing constructor shares the int's reference count but points at it as a BlockView.
    // Each call yields a different address, so two results compare unequal, and the last reset
    // ends its life like a real view's. The pointer must not be dereferenced.
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<BlockView>(owner, reinterpret_cast<BlockView*>(owner.get()));
}

class MapGridTest : public ::testing::Test {
protected:
    // The start cell must have a node, as it is dereferenced. A target without one is null, which
    // would equal a missing link and read as linked, so tests at the removed cells look at
    // neighbor() directly.
    bool linked(Cell from, AStarNode::Side side, Cell to) {
        return grid.getAStarNode(from.first, from.second)->neighbor(side) == grid.getAStarNode(to.first, to.second);
    }
    // The cells near (5, 5) that are not walkable.
    std::vector<Cell> unwalkableNear() {
        std::vector<Cell> cells;
        // Rows on the outside, columns within: the expected lists have to be written in that
        // order, (7, 6) before (6, 7).
        for (int y = 2; y <= 12; ++y) {
            for (int x = 2; x <= 12; ++x) {
                if (!grid.getAStarNode(x, y)->walkable()) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
    Cell endOf(const std::vector<AStarNode*>& route) {
        // An empty route gives a cell far off the grid, so it fails a comparison instead of
        // crashing on back().
        return route.empty() ? Cell{999, 999} : Cell{route.back()->gridX(), route.back()->gridY()};
    }

    // Must stay above the grid, whose initializer uses it: members are constructed in the order
    // they are declared.
    MapData map = test::farmMapData();
    MapGrid grid{map};
};

TEST_F(MapGridTest, NodesEndAtTheEastDiagonal) {
    // Columns -10 to 48 and rows -20 to 48 make 59 * 69 cells. Those with x - y above 24 are
    // removed: 44 in row -20, one fewer in each row after it, down to 1 in row 23, which adds up
    // to 990.
    EXPECT_EQ(grid.aStarTree().getAll().size(), 59u * 69u - 990u);
    for (const auto& [x, y, present] : {std::tuple{24, 0, true}, {25, 0, false}, {49, 0, false}, {48, 24, true},
                                        {48, 23, false}, {-10, -20, true}, {4, -20, true}, {5, -20, false},
                                        {-10, 48, true}, {48, 48, true}, {-11, 0, false}, {0, 49, false}}) {
        EXPECT_EQ(grid.getAStarNode(x, y) != nullptr, present) << x << "," << y;
    }
    EXPECT_FALSE(grid.getAStarNode(24, 0)->neighbor(AStarNode::RIGHT)) << "no link into the removed cells";
}

TEST_F(MapGridTest, BuildableCells) {
    // Buildability does not follow the nodes: (25, 0) has none, yet it is buildable, while cells
    // outside the bounds are not.
    for (const auto& [x, y, expected] : {std::tuple{3, 3, false}, {0, 0, false}, {7, 5, false}, {8, 6, true},
                                         {8, 0, true}, {0, 6, true}, {-1, -1, true}, {25, 0, true},
                                         {60, 0, false}, {0, -21, false}, {-4, 20, true}}) {
        EXPECT_EQ(grid.isBuildable(x, y), expected) << x << "," << y << " right after construction";
    }
    // Roads are not part of the construction; (-4, 20) is buildable until they are marked.
    test::markRoads(grid, map);
    for (const auto& [x, y, expected] : {std::tuple{-4, 20, false}, {-5, 48, false}, {2, 7, false}, {3, 7, true},
                                         {-6, 20, true}, {8, 6, true}, {60, 0, false}}) {
        EXPECT_EQ(grid.isBuildable(x, y), expected) << x << "," << y << " with the roads marked";
    }
    EXPECT_TRUE(grid.isBuildableArea(8, 6, 3, 3));
    // The area covers columns 6 to 8 and rows 4 to 6, and so takes in (7, 5), which is not
    // buildable.
    EXPECT_FALSE(grid.isBuildableArea(6, 4, 3, 3)) << "one cell in the home yard";
    EXPECT_FALSE(grid.isBuildableArea(46, 46, 4, 1)) << "runs off the grid";
}

// The scene draws nothing on the last diagonal: its one cell, the far corner, takes no building,
// its neighbours do.
TEST_F(MapGridTest, TheFarCornerWithoutADepthLayerIsNotBuildable) {
    EXPECT_FALSE(grid.isBuildable(48, 48));
    // The first area ends on (48, 48) and fails through that one cell; the one from (46, 46) below
    // stops at (47, 47) and passes.
    EXPECT_FALSE(grid.isBuildableArea(47, 47, 2, 2));
    EXPECT_TRUE(grid.isBuildable(48, 47));
    EXPECT_TRUE(grid.isBuildable(47, 48));
    EXPECT_TRUE(grid.isBuildableArea(46, 46, 2, 2));
}

// Areas from records and definitions reaching far beyond the grid, up to the int range: each
// operation touches the grid's own cells only, without overflowing its bounds.
TEST_F(MapGridTest, AreasReachingFarBeyondTheGridTouchOnlyItsCells) {
    // With this as a width, adding it to a start of 10 overflows int, so the end of an area has to
    // be clipped without forming that sum in int.
    constexpr int HUGE = std::numeric_limits<int>::max();
    const auto view = standInView();
    // Clipped to columns 10 to 48; the height of 5 ends it at row 14.
    grid.setAreaOccupant(10, 10, HUGE, 5, view);
    EXPECT_EQ(grid.getOccupant(10, 10), view);
    EXPECT_EQ(grid.getOccupant(48, 14), view);
    EXPECT_EQ(grid.getOccupant(48, 15), nullptr);
    // What is left of the request is columns 40 to 48 and rows 12 to 14, 9 * 3 cells.
    EXPECT_EQ(grid.getOccupantsIn(40, 12, HUGE, HUGE).size(), 9u * 3u);
    EXPECT_TRUE(grid.getOccupantsIn(HUGE - 1, 10, 10, 10).empty());
    grid.clearAreaOccupant(GridRect{HUGE, HUGE, HUGE, HUGE}, view.get());
    EXPECT_EQ(grid.getOccupant(20, 12), view) << "an area off the grid frees nothing on it";
    grid.clearAreaOccupant(GridRect{0, 0, HUGE, HUGE}, view.get());
    EXPECT_EQ(grid.getOccupant(20, 12), nullptr);

    // Start plus width is exactly 0 and the end is exclusive, so column -1 is the last one marked.
    grid.setAreaBuildable(-HUGE, 30, HUGE, 2, false);
    EXPECT_FALSE(grid.isBuildable(-10, 30));
    EXPECT_TRUE(grid.isBuildable(0, 30)) << "the area ends before column 0";
    EXPECT_FALSE(grid.isBuildableArea(40, 40, HUGE, HUGE));
    EXPECT_FALSE(grid.isBuildableArea(HUGE, HUGE, HUGE, HUGE));

    grid.setAreaWalkable(20, 20, HUGE, HUGE, false);
    EXPECT_FALSE(grid.getAStarNode(21, 21)->walkable());
    EXPECT_TRUE(grid.getAStarNode(20, 21)->walkable()) << "the back column stays free";
    // One cell wide, so links are cut instead of nodes blocked, from row 6 down to the grid's last
    // row, 48.
    grid.setAreaWalkable(10, 5, 1, HUGE, false);
    EXPECT_FALSE(linked({10, 6}, AStarNode::RIGHT, {11, 6}));
    EXPECT_FALSE(linked({10, 48}, AStarNode::RIGHT, {11, 48}));
    grid.setAreaWalkable(HUGE, HUGE, 1, HUGE, false);
    EXPECT_TRUE(linked({-10, 0}, AStarNode::RIGHT, {-9, 0})) << "an area off the grid cuts nothing";
}

TEST_F(MapGridTest, MarkingFromATreeReachesOnlyTheGridsCellsOfItsWalkableNodes) {
    // The arguments are the lowest and the highest cell, both included, so this tree starts two
    // columns left of the grid's first.
    AStarTree scratch(-12, 1, 3, 3);
    scratch.clearWalkable();
    scratch.findNode(-12, 2)->setWalkable(true);  // outside the grid
    scratch.findNode(2, 2)->setWalkable(true);
    scratch.findNode(3, 3)->setWalkable(true);
    // Turns cells buildable that were not before, such as (3, 3) in the home yard. Nodes that are
    // not walkable leave their cells as they were.
    grid.markFromAStarGrid(scratch, true);
    EXPECT_TRUE(grid.isBuildable(2, 2));
    EXPECT_TRUE(grid.isBuildable(3, 3));
    EXPECT_FALSE(grid.isBuildable(3, 2)) << "its node was not walkable";
    EXPECT_FALSE(grid.isBuildable(-12, 2)) << "outside the grid nothing is buildable";
}

TEST_F(MapGridTest, OccupantsAreKeptPerCellAndReadInRows) {
    const auto house = standInView();
    const auto fence = standInView();
    grid.setAreaOccupant(2, 8, 2, 2, house);
    grid.setAreaOccupant(4, 8, 1, 1, fence);
    grid.setAreaOccupant(47, 48, 3, 3, fence);  // runs off the grid
    EXPECT_EQ(grid.getOccupant(3, 9), house);
    EXPECT_TRUE(grid.isOccupied(2, 8));
    EXPECT_FALSE(grid.isOccupied(4, 9));
    EXPECT_EQ(grid.getOccupant(48, 48), fence);
    EXPECT_FALSE(grid.getOccupant(49, 48)) << "outside the grid";
    EXPECT_FALSE(grid.isBuildable(3, 9)) << "occupied";
    EXPECT_FALSE(grid.isBuildableArea(4, 7, 3, 3));

    // Row 8 gives house, house, fence and row 9 gives house, house. The empty (4, 9) is left out,
    // not returned as null, so positions in the result do not map to cells.
    EXPECT_EQ(grid.getOccupantsIn(2, 8, 3, 2), (std::vector<std::shared_ptr<BlockView>>{house, house, fence, house, house}))
        << "six cells, two rows of three; the house once per cell";
    EXPECT_TRUE(grid.getOccupantsIn(5, 8, 3, 2).empty());

    // Without a view the call empties the area: column 2 is freed and the house keeps column 3.
    grid.setAreaOccupant(2, 8, 1, 2);
    EXPECT_FALSE(grid.isOccupied(2, 8));
    EXPECT_EQ(grid.getOccupant(3, 8), house);
}

TEST_F(MapGridTest, AViewThatIsGoneOccupiesNothing) {
    auto view = standInView();
    grid.setAreaOccupant(10, 10, 2, 2, view);
    ASSERT_TRUE(grid.isOccupied(11, 11));
    // The grid holds no share in the view, so dropping the last owner frees its cells without any
    // clearing call.
    view.reset();
    EXPECT_FALSE(grid.isOccupied(11, 11));
    EXPECT_FALSE(grid.getOccupant(11, 11));
    EXPECT_TRUE(grid.getOccupantsIn(10, 10, 2, 2).empty());
    EXPECT_TRUE(grid.isBuildableArea(10, 10, 2, 2));
}

TEST_F(MapGridTest, AreaWalkabilityLeavesTheBackEdgesFree) {
    struct Case {
        int w, h;
        std::vector<Cell> unwalkable;
    };
    // The first row and column of an area stay walkable, which leaves (w - 1) * (h - 1) blocked
    // cells: 3 x 2 at (5, 5) blocks (6, 6) and (7, 6). An area one cell thin blocks none.
    for (const Case& c : {Case{2, 2, {{6, 6}}}, Case{1, 1, {}}, Case{1, 4, {}}, Case{3, 2, {{6, 6}, {7, 6}}},
                          Case{3, 3, {{6, 6}, {7, 6}, {6, 7}, {7, 7}}}}) {
        grid.setAreaWalkable(5, 5, c.w, c.h, false);
        EXPECT_EQ(unwalkableNear(), c.unwalkable) << c.w << " x " << c.h;
        grid.setAreaWalkable(5, 5, c.w, c.h, true);
        EXPECT_TRUE(unwalkableNear().empty()) << c.w << " x " << c.h << " restored";
    }
}

TEST_F(MapGridTest, ThinObjectsCutTheLinksAcrossTheirLongSide) {
    grid.setAreaWalkable(5, 5, 1, 4, false);
    EXPECT_TRUE(unwalkableNear().empty());
    for (int y = 6; y <= 8; ++y) {
        EXPECT_FALSE(linked({5, y}, AStarNode::RIGHT, {6, y})) << y;
        // Each node keeps its own links, so the cut has to be made from both sides, or the fence
        // would hold in one direction only.
        EXPECT_FALSE(linked({6, y}, AStarNode::LEFT, {5, y})) << y;
    }
    EXPECT_TRUE(linked({5, 5}, AStarNode::RIGHT, {6, 5})) << "the first row stays open";
    EXPECT_TRUE(linked({5, 9}, AStarNode::RIGHT, {6, 9}));
    // Both ends are counted: (5, 7), (5, 6), (5, 5), (6, 5), (6, 6), (6, 7). The way round by row
    // 9 is as long.
    EXPECT_EQ(grid.findRouteAStarNodes(5, 7, 6, 7).size(), 6u) << "around the fence's end";

    grid.setAreaWalkable(5, 5, 1, 4, true);
    for (int y = 6; y <= 8; ++y) {
        EXPECT_TRUE(linked({5, y}, AStarNode::RIGHT, {6, y})) << y;
        EXPECT_TRUE(linked({6, y}, AStarNode::LEFT, {5, y})) << y;
    }
    EXPECT_EQ(grid.findRouteAStarNodes(5, 7, 6, 7).size(), 2u);

    grid.setAreaWalkable(5, 5, 4, 1, false);
    for (int x = 6; x <= 8; ++x) {
        EXPECT_FALSE(linked({x, 5}, AStarNode::BOTTOM, {x, 6})) << x;
        EXPECT_FALSE(linked({x, 6}, AStarNode::TOP, {x, 5})) << x;
    }
    EXPECT_TRUE(linked({5, 5}, AStarNode::BOTTOM, {5, 6}));
    grid.setAreaWalkable(5, 5, 4, 1, true);
    EXPECT_TRUE(linked({7, 5}, AStarNode::BOTTOM, {7, 6}));
    EXPECT_TRUE(linked({7, 6}, AStarNode::TOP, {7, 5}));
}

TEST_F(MapGridTest, RestoredLinksNeverLeadIntoRemovedCells) {
    // The cut covers rows 0 and 1. Restoring must look up what lies to the right: (25, 1) has a
    // node as 25 - 1 = 24, but (25, 0) lies one past the diagonal.
    grid.setAreaWalkable(24, -1, 1, 3, false);
    EXPECT_FALSE(linked({24, 1}, AStarNode::RIGHT, {25, 1}));
    grid.setAreaWalkable(24, -1, 1, 3, true);
    EXPECT_TRUE(linked({24, 1}, AStarNode::RIGHT, {25, 1}));
    EXPECT_FALSE(grid.getAStarNode(24, 0)->neighbor(AStarNode::RIGHT)) << "(25, 0) has no node";
}

TEST_F(MapGridTest, RoutesOnTheGrid) {
    EXPECT_EQ(grid.findRouteAStarNodes(3, 3, 4, 3).size(), 2u);
    EXPECT_TRUE(grid.findRouteAStarNodes(3, 3, 3, 3).empty());
    EXPECT_TRUE(grid.findRouteAStarNodes(3, 3, 30, 0).empty()) << "a removed cell";
    EXPECT_TRUE(grid.findWalkableRouteFrom(10, 10).empty()) << "already at the outing's end";
    const auto outing = grid.findWalkableRouteFrom(1, 7);
    ASSERT_FALSE(outing.empty());
    EXPECT_EQ(endOf(outing), (Cell{10, 10}));
    // Nine steps across and three down from (1, 7), plus the starting node.
    EXPECT_EQ(outing.size(), 13u);
}

// Each call's end made unwalkable, the next call goes to the next candidate: the far corner first,
// down each column from its bottom edge, then the next column to the left, both edges included.
TEST_F(MapGridTest, LinkedWalkableCandidatesComeFarCornerFirst) {
    // With both edges included, 4 x 4 reaches columns 2 to 6 and rows 6 to 10, 25 candidates.
    const GridRect pasture{2, 6, 4, 4};
    std::vector<Cell> ends;
    for (auto route = grid.findLinkedWalkableNodeFrom(0, 20, pasture); !route.empty();
         route = grid.findLinkedWalkableNodeFrom(0, 20, pasture)) {
        ends.push_back(endOf(route));
        EXPECT_EQ(route.front()->gridX(), 0);
        // Takes the end just found out of the running. Without this the loop would get the same
        // route for ever.
        route.back()->setWalkable(false);
    }
    std::vector<Cell> expected;
    for (int x = 6; x >= 2; --x) {
        for (int y = 10; y >= 6; --y) expected.emplace_back(x, y);
    }
    EXPECT_EQ(ends, expected);
}

TEST_F(MapGridTest, LinkedWalkableCandidatesPassOverTheStartAndTheUnreachable) {
    const GridRect pasture{2, 6, 4, 4};
    EXPECT_EQ(endOf(grid.findLinkedWalkableNodeFrom(6, 10, pasture)), (Cell{6, 9})) << "the start is passed over";

    // Closes the four sides of (6, 10), which stays walkable itself but cannot be reached.
    for (const auto& [x, y] : {Cell{6, 9}, {5, 10}, {7, 10}, {6, 11}}) grid.getAStarNode(x, y)->setWalkable(false);
    EXPECT_EQ(endOf(grid.findLinkedWalkableNodeFrom(0, 20, pasture)), (Cell{6, 8}))
        << "(6, 10) is walled in, (6, 9) unwalkable";

    // The area starts one cell before the pasture on both axes, because its first row and column
    // stay free; what it blocks is columns 2 to 6 and rows 6 to 10.
    grid.setAreaWalkable(1, 5, 6, 6, false);  // every candidate
    EXPECT_TRUE(grid.findLinkedWalkableNodeFrom(0, 20, pasture).empty());
}

}  // namespace
}  // namespace orvo
