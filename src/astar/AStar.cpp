#include "astar/AStar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "astar/AStarNode.h"

namespace orvo {
namespace {

// One counter for every engine, so that a node reached by searches of two engines never takes the
// other engine's stamp for one of its own search.
std::uint64_t nextSearchStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

double distance(const AStarNode& a, const AStarNode& b) {
    const double dx = a.gridX() - b.gridX();
    const double dy = a.gridY() - b.gridY();
    return std::sqrt(dx * dx + dy * dy);
}

bool sameCell(const AStarNode& a, const AStarNode& b) { return a.gridX() == b.gridX() && a.gridY() == b.gridY(); }

}  // namespace

std::vector<AStarNode*> AStar::solve(AStarNode* startNode, AStarNode* goalNode) {
    if (!startNode || !goalNode || sameCell(*startNode, *goalNode)) return {};
    if (startNode->destroyed() || goalNode->destroyed()) return {};
    AStarNode* end = search(*startNode, *goalNode);
    return end ? takeRoute(*end) : std::vector<AStarNode*>();
}

bool AStar::comesAfter(const OpenEntry& a, const OpenEntry& b) { return a.f > b.f || (a.f == b.f && a.g < b.g); }

AStarNode* AStar::search(AStarNode& start, const AStarNode& goal) {
    stamp_ = nextSearchStamp();
    open_.clear();
    reach(start, nullptr, 0, goal);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), comesAfter);
        const OpenEntry entry = open_.back();
        open_.pop_back();
        AStarNode& current = *entry.node;
        // A node reached again by a shorter way waits in the heap twice: the older entry is stale.
        if (current.closed_ || entry.g != current.g_) continue;
        current.closed_ = true;
        if (sameCell(current, goal)) return &current;
        for (AStarNode* neighbor : current.nbByKey_) {
            if (!neighbor || !neighbor->walkable_ || neighbor->destroyed_) continue;
            const double g = current.g_ + distance(current, *neighbor);
            // Straight-line estimates never overrate a way, so a finished node has its shortest g.
            const bool seen = neighbor->searchStamp_ == stamp_;
            if (seen && (neighbor->closed_ || g >= neighbor->g_)) continue;
            reach(*neighbor, &current, g, goal);
        }
    }
    return nullptr;
}

void AStar::reach(AStarNode& node, AStarNode* parent, double g, const AStarNode& goal) {
    if (node.searchStamp_ != stamp_) {
        node.searchStamp_ = stamp_;
        node.closed_ = false;
        node.h_ = distance(node, goal);
    }
    node.g_ = g;
    node.parent_ = parent;
    open_.push_back({g + node.h_, g, &node});
    std::push_heap(open_.begin(), open_.end(), comesAfter);
}

std::vector<AStarNode*> AStar::takeRoute(AStarNode& end) {
    std::vector<AStarNode*> route;
    for (AStarNode* node = &end; node;) {
        route.push_back(node);
        node = std::exchange(node->parent_, nullptr);
    }
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace orvo
