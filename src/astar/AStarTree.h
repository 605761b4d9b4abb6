#pragma once

#include <deque>
#include <vector>

#include "astar/AStar.h"
#include "astar/AStarNode.h"

namespace orvo {

// A rectangle of route-search nodes, one per cell from (minX, minY) to (maxX, maxY), both ends
// included, each linked to the cells on its four sides. Its owner removes nodes, clears walkable
// flags and cuts links; its one engine answers every route asked of it.
class AStarTree {
public:
    AStarTree(int minX, int minY, int maxX, int maxY);
    // Nodes point at each other and routes point at nodes: the tree stays where it was made.
    AStarTree(const AStarTree&) = delete;
    AStarTree& operator=(const AStarTree&) = delete;

    int minX() const { return minX_; }
    int minY() const { return minY_; }
    int maxX() const { return maxX_; }
    int maxY() const { return maxY_; }

    // The cell's node; none outside the tree or where the node was deleted.
    AStarNode* findNode(int gridX, int gridY);
    const AStarNode* findNode(int gridX, int gridY) const;
    // Takes the node out of the tree: it is found no more and no neighbour links to it. A node of
    // another tree is left alone.
    void deleteNode(AStarNode& node);
    void clearWalkable();
    // Every node still in the tree.
    std::vector<const AStarNode*> getAll() const;
    // The route between two cells (see AStar::solve); empty when either cell has no node.
    std::vector<AStarNode*> solve(int fromGridX, int fromGridY, int toGridX, int toGridY);
    // Deletes every node.
    void destroy();

private:
    bool contains(int gridX, int gridY) const;
    // Nodes are stored in columns: x outer, y inner.
    std::size_t indexOf(int gridX, int gridY) const;
    void linkToEarlierNeighbors(AStarNode& node);

    int minX_;
    int minY_;
    int maxX_;
    int maxY_;
    // A deque never moves what it holds as it grows, so the links made along the way stay valid.
    std::deque<AStarNode> nodes_;
    AStar engine_;
};

}  // namespace orvo
