/*
 * Checks how the farm's cells map to view pixels and back, and how map data marks roads and places
 * skewed pictures. MapData's matrices and point conversions are tested against fixed numbers
 * first, then against each other over the whole grid. IsoMatrix and the skewed quads are then
 * compared with toViewPoint, so they rest on those earlier checks. The last tests pass the same
 * map data to an A* tree and to a MapGrid. Each test builds its own map from test::farmMapData(),
 * so no state is carried over and order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FarmGrid.h"
#include "astar/AStarTree.h"
#include "map/GridPoint.h"
#include "map/IsoMatrix.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace orvo {
namespace {

// Compares field by field with a tiny tolerance, because values such as 0.01 have no exact binary
// form and a derived inverse may differ in its last digits.
void expectMatrixNear(const platform::Matrix& actual, const platform::Matrix& expected) {
    EXPECT_NEAR(actual.a, expected.a, 1e-12);
    EXPECT_NEAR(actual.b, expected.b, 1e-12);
    EXPECT_NEAR(actual.c, expected.c, 1e-12);
    EXPECT_NEAR(actual.d, expected.d, 1e-12);
    EXPECT_NEAR(actual.tx, expected.tx, 1e-12);
    EXPECT_NEAR(actual.ty, expected.ty, 1e-12);
}

// Keeps the batch's vertex order, so callers can compare corner by corner and a swapped pair shows
// up as a failure.
std::vector<platform::Point> cornersOf(const platform::MeshBatch& batch) {
    std::vector<platform::Point> corners;
    for (const platform::Vertex& vertex : batch.vertices()) corners.emplace_back(vertex.x, vertex.y);
    return corners;
}

TEST(MapDataTest, FarmGeometry) {
    const MapData map = test::farmMapData();
    // The z bounds are the sums of the grid's corner coordinates: -10 + -20 = -30 at the near end
    // and 48 + 48 = 96 at the far one.
    EXPECT_EQ(map.minGridZ(), -30);
    EXPECT_EQ(map.maxGridZ(), 96);
    // Read as x = 50 * gridX - 50 * gridY and y = 25 * gridX + 25 * gridY, so a cell is a diamond
    // 100 wide and 50 high.
    expectMatrixNear(map.gridToViewMatrix(), {50, 25, -50, 25, 0, 0});
    expectMatrixNear(map.viewToGridMatrix(), {0.01, -0.01, 0.02, 0.02, 0, 0});
    EXPECT_EQ(MapData::ENTRY_CELL, (GridPoint{-2, 0}));
}

TEST(MapDataTest, ViewPointIsTheTopCornerOfTheCellsDiamond) {
    struct Case {
        int x, y;
        platform::Point expected;
    };
    const MapData map = test::farmMapData();
    // Cell (-3, 12) gives x = -150 - 600 = -750 and y = -75 + 300 = 225.
    for (const Case& c : {Case{0, 0, {0, 0}}, Case{1, 0, {50, 25}}, Case{0, 1, {-50, 25}}, Case{1, 1, {0, 50}},
                          Case{-3, 12, {-750, 225}}, Case{48, 48, {0, 2400}}}) {
        EXPECT_EQ(map.toViewPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(MapDataTest, GridPointIsTheCellBelowAndRightOfTheDiamondThePointLiesIn) {
    struct Case {
        double px, py;
        GridPoint expected;
    };
    const MapData map = test::farmMapData();
    // The results fit a floor of each grid coordinate plus one: (1988, -444) gives 11 and -28.76,
    // hence (12, -28). The point (-0.9, -0.9) shows that pixels are cut towards zero first: uncut
    // it would give -0.027 and -0.009 and land in (0, 0).
    for (const Case& c : {Case{0, 0, {1, 1}}, Case{0, 49, {1, 1}}, Case{0, 50, {2, 2}}, Case{50, 25, {2, 1}},
                          Case{0, -1, {0, 0}}, Case{49.9, 25, {1, 1}}, Case{-0.9, -0.9, {1, 1}},
                          Case{-50.5, 25.5, {1, 2}}, Case{1988, -444, {12, -28}}, Case{30, 35, {2, 1}}}) {
        EXPECT_EQ(map.toGridPoint(c.px, c.py), c.expected) << c.px << "," << c.py;
    }
}

// Each cell's top corner and the pixel below it lie in its diamond; the pixel above it in the
// diamond of the cell up and to the left: exactly on every edge of the grid, with no rounding slips.
TEST(MapDataTest, EveryCellsDiamondConvertsBackToItsCell) {
    // A grid coordinate that should be whole but comes out a hair too small would floor to the
    // cell before, so each corner is tried, not a sample.
    const MapData map = test::farmMapData();
    for (int x = map.minGridX(); x <= map.maxGridX(); ++x) {
        for (int y = map.minGridY(); y <= map.maxGridY(); ++y) {
            const platform::Point top = map.toViewPoint(x, y);
            ASSERT_EQ(map.toGridPoint(top.x, top.y), (GridPoint{x + 1, y + 1})) << x << "," << y;
            ASSERT_EQ(map.toGridPoint(top.x, top.y + 1), (GridPoint{x + 1, y + 1})) << x << "," << y;
            ASSERT_EQ(map.toGridPoint(top.x, top.y - 1), (GridPoint{x, y})) << x << "," << y;
        }
    }
}

TEST(IsoMatrixTest, LaysAHundredUnitSquareOntoOneDiamond) {
    expectMatrixNear(IsoMatrix::mat(), {0.5, 0.25, -0.5, 0.25, 0, 0});
    // Both calls must return the same object, so a reference to the matrix can be kept.
    EXPECT_EQ(&IsoMatrix::mat(), &IsoMatrix::mat());
    const platform::Matrix& iso = IsoMatrix::mat();
    const MapData map = test::farmMapData();
    for (const auto& [corner, cell] : {std::pair{platform::Point{100, 0}, GridPoint{1, 0}},
                                       {platform::Point{100, 100}, GridPoint{1, 1}},
                                       {platform::Point{0, 100}, GridPoint{0, 1}}}) {
        const platform::Point mapped = iso.transformPoint(corner);
        const platform::Point expected = map.toViewPoint(cell.x, cell.y);
        EXPECT_NEAR(mapped.x, expected.x, 1e-9);
        EXPECT_NEAR(mapped.y, expected.y, 1e-9);
    }
}

TEST(MapDataTest, SkewedQuadCoversRatioByRatioCellsFromItsCell) {
    const MapData map = test::farmMapData();
    for (const double ratio : {1.0, 2.0}) {
        platform::MeshBatch batch;
        platform::Quad quad(100, 100, 0xFF3300);
        quad.setX(500);  // its own place does not count
        quad.setPivotX(30);
        // The arguments after the quad are the ratio and then the cell. At ratio 2 the 100-unit
        // quad spans cells 3 to 5 across and -2 to 0 down, with corners (250, 25), (350, 75),
        // (150, 75) and (250, 125).
        ASSERT_TRUE(map.addDisplayObjectWithSkew(batch, quad, ratio, 3, -2));
        const int r = int(ratio);
        // The order is top, right, left, bottom of the diamond, as the batch is expected to hold
        // its vertices.
        const std::vector<platform::Point> expected{map.toViewPoint(3, -2), map.toViewPoint(3 + r, -2),
                                                    map.toViewPoint(3, -2 + r), map.toViewPoint(3 + r, -2 + r)};
        const std::vector<platform::Point> corners = cornersOf(batch);
        ASSERT_EQ(corners.size(), expected.size()) << "ratio " << ratio;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << "ratio " << ratio << " corner " << i;
            EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << "ratio " << ratio << " corner " << i;
        }
    }
}

TEST(MapDataTest, SkewIgnoresWhatIsNoQuadOrImage) {
    const MapData map = test::farmMapData();
    platform::MeshBatch batch;
    platform::Sprite sprite;
    EXPECT_FALSE(map.addDisplayObjectWithSkew(batch, sprite, 1, 0, 0));
    // A refusal must also leave the batch untouched, not half filled.
    EXPECT_EQ(batch.numVertices(), 0);
}

TEST(MapDataTest, ApplyRoadMakesTheThreeRoadsWalkableAndNothingElse) {
    const MapData map = test::farmMapData();
    // The tree reaches to twice the grid's bounds, since the roads run past the grid's last cell
    // at 48, as (63, 60) on the railway does.
    AStarTree tree(-20, -40, 96, 96);
    // Everything is made unwalkable first, so a walkable node afterwards can come from applyRoad
    // alone.
    tree.clearWalkable();
    map.applyRoad(tree);
    std::size_t walkable = 0;
    for (const AStarNode* node : tree.getAll()) {
        const bool onRoad = MapData::PASTURE_MAIN_ROAD.contains(node->gridX(), node->gridY()) ||
                            MapData::PASTURE_MAIN_ROAD_IN.contains(node->gridX(), node->gridY()) ||
                            MapData::RAIL_ROAD.contains(node->gridX(), node->gridY());
        EXPECT_EQ(node->walkable(), onRoad) << node->gridPointKey();
        walkable += node->walkable();
    }
    // Cells shared by the main road and its branch are counted once, because the sum runs over
    // nodes and not over rectangles.
    EXPECT_EQ(walkable, 144u + 15u + 400u) << "the main road, its branch past the road, the railway";
    for (const auto& [x, y, expected] : {std::tuple{-4, 20, true}, {2, 7, true}, {3, 7, false}, {-5, 53, true},
                                         {-5, 54, false}, {63, 60, true}, {-6, 20, false}}) {
        EXPECT_EQ(tree.findNode(x, y)->walkable(), expected) << x << "," << y;
    }
}

TEST(MapDataTest, EntryNodeIsTheGridsNodeOfTheEntryCell) {
    const MapData map = test::farmMapData();
    MapGrid grid(map);
    AStarNode* entry = map.entryNode(grid);
    ASSERT_TRUE(entry);
    // Compares pointers: the entry node must be the grid's own node, so that links and walkability
    // changed on the grid hold for it too.
    EXPECT_EQ(entry, grid.getAStarNode(-2, 0));
}

}  // namespace
}  // namespace orvo
