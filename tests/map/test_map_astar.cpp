/*
 * Checks the shortest-path search over a grid of linked nodes, from single links up to whole
 * random layouts. An AStarTree builds the nodes for a rectangle of cells and joins side
 * neighbours; solve takes two cells and returns a route of node pointers, start first, or an empty
 * route when there is none. Walls come in three kinds: unwalkable nodes, links cut in one
 * direction, and deleted nodes. Routes are judged by expectWalkableChain for being passable and,
 * in the random test, by the separate breadth-first fewestSteps for being shortest. The nodes
 * belong to the tree and keep search state, so repeated searches also show whether one disturbs
 * the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "astar/AStar.h"
#include "astar/AStarNode.h"
#include "astar/AStarTree.h"

namespace orvo {
namespace {

using Cell = std::pair<int, int>;
using Route = std::vector<AStarNode*>;

// Turns node pointers into plain coordinates, in route order, so that a route can be compared with
// a written list and printed when it differs.
std::vector<Cell> cellsOf(const Route& route) {
    std::vector<Cell> cells;
    for (const AStarNode* node : route) cells.emplace_back(node->gridX(), node->gridY());
    return cells;
}

// The side of `from` on which `to` lies, or none when they are no side neighbours.
std::optional<AStarNode::Side> sideTowards(const AStarNode& from, const AStarNode& to) {
    const int dx = to.gridX() - from.gridX();
    const int dy = to.gridY() - from.gridY();
    // Rows grow downwards, so TOP is the neighbour with the smaller y. The same cell, a diagonal
    // or anything further away falls through to no side.
    if (dx == 0 && dy == -1) return AStarNode::TOP;
    if (dx == 1 && dy == 0) return AStarNode::RIGHT;
    if (dx == 0 && dy == 1) return AStarNode::BOTTOM;
    if (dx == -1 && dy == 0) return AStarNode::LEFT;
    return std::nullopt;
}

// A route walkers can follow: it begins and ends on the asked cells, and every step goes to a
// walkable side neighbour through a link the node it leaves holds.
void expectWalkableChain(const Route& route, Cell from, Cell to) {
    // A fatal assertion returns from this helper only, not from the calling test. It comes first
    // because front and back may not be read on an empty route.
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(cellsOf(route).front(), from);
    EXPECT_EQ(cellsOf(route).back(), to);
    // Only the node being entered is tested for being walkable. The start is left out on purpose,
    // since a walker may leave an unwalkable cell though it may not enter one.
    for (std::size_t i = 1; i < route.size(); ++i) {
        const AStarNode& before = *route[i - 1];
        const AStarNode& after = *route[i];
        const auto side = sideTowards(before, after);
        ASSERT_TRUE(side) << "step " << i << " from " << before.gridPointKey() << " to " << after.gridPointKey();
        EXPECT_EQ(before.neighbor(*side), &after) << "step " << i << " crosses no link";
        EXPECT_TRUE(after.walkable()) << "step " << i << " onto " << after.gridPointKey();
        EXPECT_FALSE(after.destroyed()) << "step " << i;
    }
}

// Fewest steps from one node to another by the search's rules (breadth first), or -1.
int fewestSteps(AStarNode& from, const AStarNode& to) {
    // The map doubles as the visited set. Nodes are taken in order of distance, so the first count
    // a node receives is its smallest and is never changed.
    std::map<const AStarNode*, int> steps{{&from, 0}};
    std::deque<const AStarNode*> queue{&from};
    while (!queue.empty()) {
        const AStarNode* node = queue.front();
        queue.pop_front();
        if (node == &to) return steps[node];
        for (const AStarNode* next : node->nbByKey()) {
            // The same conditions apply to the goal, so an unwalkable goal gives -1, while the
            // starting node is not tested at all.
            if (!next || !next->walkable() || next->destroyed() || steps.contains(next)) continue;
            steps[next] = steps[node] + 1;
            queue.push_back(next);
        }
    }
    return -1;
}

TEST(AStarNodeTest, KeyAndDiagonalFollowTheCell) {
    struct Case {
        int x, y;
        std::string key;
        int z;
    };
    // The diagonal is x + y, so (-3, 12) gives 9 and (48, -20) gives 28.
    for (const Case& c : {Case{0, 0, "0,0", 0}, Case{-3, 12, "-3,12", 9}, Case{48, -20, "48,-20", 28}}) {
        const AStarNode node(c.x, c.y);
        EXPECT_EQ(node.gridPointKey(), c.key);
        EXPECT_EQ(node.gridZ(), c.z) << c.key;
        EXPECT_TRUE(node.walkable()) << c.key;
    }
}

TEST(AStarTreeTest, LinksEveryNodeToTheNodesOnItsSides) {
    // Both corners are included, so -1 to 1 each way makes 3 x 3 = 9 nodes.
    AStarTree tree(-1, -1, 1, 1);
    EXPECT_EQ(tree.getAll().size(), 9u);
    AStarNode* centre = tree.findNode(0, 0);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->neighbor(AStarNode::TOP), tree.findNode(0, -1));
    EXPECT_EQ(centre->neighbor(AStarNode::RIGHT), tree.findNode(1, 0));
    EXPECT_EQ(centre->neighbor(AStarNode::BOTTOM), tree.findNode(0, 1));
    EXPECT_EQ(centre->neighbor(AStarNode::LEFT), tree.findNode(-1, 0));
    for (const AStarNode* node : tree.getAll()) {
        for (int side = 0; side < AStarNode::SIDES; ++side) {
            const AStarNode* neighbor = node->nbByKey()[std::size_t(side)];
            const int dx = side == AStarNode::RIGHT ? 1 : side == AStarNode::LEFT ? -1 : 0;
            const int dy = side == AStarNode::BOTTOM ? 1 : side == AStarNode::TOP ? -1 : 0;
            // At the edge both sides are null: the TOP link of (-1, -1) is empty, just as
            // findNode(-1, -2) finds nothing.
            EXPECT_EQ(neighbor, tree.findNode(node->gridX() + dx, node->gridY() + dy))
                << node->gridPointKey() << " side " << side;
        }
    }
    EXPECT_FALSE(tree.findNode(2, 0));
    EXPECT_FALSE(tree.findNode(0, -2));
}

TEST(AStarTest, NoRouteToItselfOrFromOrToNothing) {
    AStarTree tree(0, 0, 4, 4);
    EXPECT_TRUE(tree.solve(2, 2, 2, 2).empty()) << "a cell to itself is no one-node route";
    EXPECT_TRUE(tree.solve(5, 0, 0, 0).empty()) << "start outside";
    EXPECT_TRUE(tree.solve(0, 0, 0, 5).empty()) << "goal outside";
    AStar engine;
    EXPECT_TRUE(engine.solve(nullptr, tree.findNode(1, 1)).empty());
    EXPECT_TRUE(engine.solve(tree.findNode(1, 1), nullptr).empty());
}

TEST(AStarTest, NeighboursGiveTwoNodesStartFirst) {
    AStarTree tree(0, 0, 4, 4);
    for (const auto& [from, to] : {std::pair{Cell{2, 2}, Cell{3, 2}}, {Cell{2, 2}, Cell{2, 1}}, {Cell{0, 4}, Cell{0, 3}}}) {
        EXPECT_EQ(cellsOf(tree.solve(from.first, from.second, to.first, to.second)), (std::vector<Cell>{from, to}));
    }
}

TEST(AStarTest, UnwalkableGoalIsNeverReachedButAnUnwalkableStartIsLeft) {
    AStarTree tree(0, 0, 4, 4);
    tree.findNode(3, 3)->setWalkable(false);
    EXPECT_TRUE(tree.solve(0, 0, 3, 3).empty());
    EXPECT_TRUE(tree.solve(3, 2, 3, 3).empty()) << "not even from next door";
    expectWalkableChain(tree.solve(3, 3, 0, 0), {3, 3}, {0, 0});
    // Three columns and three rows make 6 steps, hence 7 nodes with the start included.
    EXPECT_EQ(tree.solve(3, 3, 0, 0).size(), 7u);
}

TEST(AStarTest, CutLinksAreWalkedAroundAndRestoredLinksWalkedAgain) {
    AStarTree tree(0, 0, 4, 4);
    AStarNode* left = tree.findNode(1, 1);
    AStarNode* right = tree.findNode(2, 1);
    // A link is held by the node it leaves, so closing the way completely takes one unlink from
    // each end.
    left->unlink(right);
    right->unlink(left);
    const Route around = tree.solve(1, 1, 2, 1);
    expectWalkableChain(around, {1, 1}, {2, 1});
    // The shortest detour steps to a neighbouring row, across and back, as in (1, 1), (1, 0), (2,
    // 0), (2, 1): 4 nodes in place of 2.
    EXPECT_EQ(around.size(), 4u);

    left->resetNeighbor(AStarNode::RIGHT, right);
    EXPECT_EQ(tree.solve(1, 1, 2, 1).size(), 2u);
    EXPECT_EQ(tree.solve(2, 1, 1, 1).size(), 4u) << "the way back is still cut";
    right->resetNeighbor(AStarNode::LEFT, left);
    EXPECT_EQ(tree.solve(2, 1, 1, 1).size(), 2u);

    left->unlink(right);
    EXPECT_EQ(tree.solve(1, 1, 2, 1).size(), 4u) << "a link cut one way is crossed only the other way";
    EXPECT_EQ(tree.solve(2, 1, 1, 1).size(), 2u);
}

TEST(AStarTest, DeletedNodesAreGoneFromTheTreeAndFromEveryRoute) {
    AStarTree tree(0, 0, 2, 1);
    AStarNode* middle = tree.findNode(1, 0);
    AStarNode* right = tree.findNode(2, 0);
    // Middle forgets right first, so its deletion cannot make right forget it: right's link to the
    // deleted node must still never be walked.
    middle->unlink(right);
    tree.deleteNode(*middle);
    EXPECT_FALSE(tree.findNode(1, 0));
    EXPECT_TRUE(middle->destroyed());
    EXPECT_EQ(tree.getAll().size(), 5u);
    EXPECT_FALSE(tree.findNode(0, 0)->neighbor(AStarNode::RIGHT));
    EXPECT_FALSE(tree.findNode(1, 1)->neighbor(AStarNode::TOP));

    const Route below = tree.solve(0, 0, 2, 0);
    expectWalkableChain(below, {0, 0}, {2, 0});
    // With the middle of the top row gone, the lower row is the only way across a grid three cells
    // wide and two high, so the exact cells can be written down.
    EXPECT_EQ(cellsOf(below), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    const Route back = tree.solve(2, 0, 0, 0);
    expectWalkableChain(back, {2, 0}, {0, 0});
    EXPECT_EQ(back.size(), 5u);
    EXPECT_TRUE(tree.solve(0, 0, 1, 0).empty());
    AStar engine;
    EXPECT_TRUE(engine.solve(middle, tree.findNode(0, 0)).empty()) << "nor from the deleted node itself";

    AStarTree other(0, 0, 2, 1);
    // The node passed in has the same coordinates as one in this tree, so deletion must go by the
    // node itself and not by its cell.
    tree.deleteNode(*other.findNode(0, 0));
    EXPECT_TRUE(tree.findNode(0, 0)) << "a node of another tree deletes nothing here";
    EXPECT_TRUE(other.findNode(0, 0));
}

TEST(AStarTest, AfterClearWalkableRoutesRunOnlyAlongTheWalkableStrip) {
    AStarTree tree(0, 0, 9, 9);
    tree.clearWalkable();
    // Eight cells along row 2 and five down column 8 form a lane one cell wide. No choice is left,
    // so the route must be these 13 cells after the start.
    std::vector<Cell> strip;
    for (int x = 1; x <= 8; ++x) strip.emplace_back(x, 2);
    for (int y = 3; y <= 7; ++y) strip.emplace_back(8, y);
    for (const auto& [x, y] : strip) tree.findNode(x, y)->setWalkable(true);

    const Route route = tree.solve(0, 2, 8, 7);
    expectWalkableChain(route, {0, 2}, {8, 7});
    std::vector<Cell> expected{{0, 2}};
    expected.insert(expected.end(), strip.begin(), strip.end());
    EXPECT_EQ(cellsOf(route), expected) << "the unwalkable start aside, only the strip";
    // The goal (0, 3) is next to the start but off the strip, so it stays out of reach.
    EXPECT_TRUE(tree.solve(0, 2, 0, 3).empty());
}

TEST(AStarTest, FoundRouteLeavesItsNodesWithoutParent) {
    AStarTree tree(0, 0, 5, 5);
    const Route route = tree.solve(0, 0, 5, 5);
    ASSERT_EQ(route.size(), 11u);
    // Parent links are needed only to trace the route back; once it is returned they must be gone,
    // so that no node still points into a finished search.
    for (const AStarNode* node : route) EXPECT_FALSE(node->parent()) << node->gridPointKey();
    // Each step costs 1: five across and five down give 10 at the goal, where the remaining
    // estimate is 0.
    EXPECT_DOUBLE_EQ(route.back()->g(), 10.0);
    EXPECT_DOUBLE_EQ(route.back()->h(), 0.0);
}

TEST(AStarTreeTest, DestroyDeletesEveryNode) {
    AStarTree tree(0, 0, 3, 3);
    // Fetched before destroy, because the tree finds no node afterwards; the last check needs it
    // to show that the links between nodes are dropped as well.
    AStarNode* corner = tree.findNode(0, 0);
    tree.destroy();
    EXPECT_TRUE(tree.getAll().empty());
    EXPECT_FALSE(tree.findNode(0, 0));
    EXPECT_TRUE(tree.solve(0, 0, 3, 3).empty());
    EXPECT_FALSE(corner->neighbor(AStarNode::RIGHT));
}

// Random walls of unwalkable cells and cut links, searched many times over with one engine: every
// route is a chain walkers can follow and as short as the rules allow, and "no route" comes
// exactly when the goal is out of reach.
TEST(AStarTest, RandomLayoutsGiveShortestWalkableChains) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        // A fixed seed repeats the same layout on each run with the same library, so a failure can
        // be traced by the seed and pair in its message.
        std::mt19937 random(seed);
        AStarTree tree(-5, -3, 24, 16);
        std::uniform_int_distribution<int> anyX(-5, 24), anyY(-3, 16), percent(0, 99);
        for (int x = -5; x <= 24; ++x) {
            for (int y = -3; y <= 16; ++y) {
                AStarNode* node = tree.findNode(x, y);
                if (percent(random) < 28) node->setWalkable(false);
                if (percent(random) < 10) {
                    // Only the link to the right is cut, so the pair can still be crossed from
                    // right to left and the search has to respect direction.
                    if (AStarNode* right = node->neighbor(AStarNode::RIGHT)) node->unlink(right);
                }
                // Deletion comes last because the node is used just above. It touches only the
                // cell being visited, so findNode still succeeds for the cells to come.
                if (percent(random) < 3) tree.deleteNode(*node);
            }
        }
        int found = 0;
        for (int pair = 0; pair < 60; ++pair) {
            const Cell from{anyX(random), anyY(random)};
            const Cell to{anyX(random), anyY(random)};
            AStarNode* start = tree.findNode(from.first, from.second);
            AStarNode* goal = tree.findNode(to.first, to.second);
            const Route route = tree.solve(from.first, from.second, to.first, to.second);
            // Deleted cells are not found and a cell has no route to itself. Both cases get -1
            // here, matching the empty route that solve must return.
            const int steps = start && goal && start != goal ? fewestSteps(*start, *goal) : -1;
            SCOPED_TRACE("seed " + std::to_string(seed) + " pair " + std::to_string(pair));
            if (steps < 0) {
                EXPECT_TRUE(route.empty());
                continue;
            }
            ++found;
            expectWalkableChain(route, from, to);
            // fewestSteps counts moves and a route lists nodes, so the route is longer by one.
            EXPECT_EQ(route.size(), std::size_t(steps) + 1);
        }
        // If nearly all goals were out of reach, empty routes alone would pass the test; more than
        // 10 of the 60 pairs must have a real route.
        EXPECT_GT(found, 10) << "the layout leaves enough routes to judge";
    }
}

}  // namespace
}  // namespace orvo
