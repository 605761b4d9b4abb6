#pragma once

#include <cstdint>
#include <vector>

namespace orvo {

class AStarNode;

// The route search: A* over the side links of walkable nodes, with straight-line distances as
// costs and estimates. The open nodes wait in a binary heap, and a stamp per node tells which
// search reached it, so a search costs what it visits and nothing to set up.
class AStar {
public:
    // A shortest route: the nodes from the start to the goal, both included, each next to the one
    // before it through a link of the earlier node. Empty when either is none or destroyed, when
    // both are the same cell, or when the goal cannot be reached (an unwalkable goal never is). The
    // start itself is searched from even when it is unwalkable. The route's nodes keep no parent.
    std::vector<AStarNode*> solve(AStarNode* startNode, AStarNode* goalNode);

private:
    struct OpenEntry {
        double f;
        double g;
        AStarNode* node;
    };
    // Heap order: the smallest f first; among equal f the node farther along (larger g), which
    // is nearer the goal and ends searches on open ground sooner.
    static bool comesAfter(const OpenEntry& a, const OpenEntry& b);

    // The goal's node once it is taken from the heap, or none when the heap runs dry.
    AStarNode* search(AStarNode& start, const AStarNode& goal);
    void reach(AStarNode& node, AStarNode* parent, double g, const AStarNode& goal);
    static std::vector<AStarNode*> takeRoute(AStarNode& end);

    std::vector<OpenEntry> open_;
    std::uint64_t stamp_ = 0;
};

}  // namespace orvo
