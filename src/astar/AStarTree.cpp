/*
 * Builds a rectangular grid of linked nodes and answers lookups and route requests by cell. The
 * nodes lie in one sequence, so a cell's position follows from its coordinates; this holds because
 * deletion only marks a node and leaves it in its place. Routes use the same lookup, so a deleted
 * cell or one outside the rectangle reaches the engine as null and gives an empty route.
 */
#include "astar/AStarTree.h"

#include <utility>

namespace orvo {

AStarTree::AStarTree(int minX, int minY, int maxX, int maxY) : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY) {
    for (int x = minX; x <= maxX; ++x) {
        for (int y = minY; y <= maxY; ++y) linkToEarlierNeighbors(nodes_.emplace_back(x, y));
    }
}

// The cells to the left and above are made before this one; the others link to it when they come.
void AStarTree::linkToEarlierNeighbors(AStarNode& node) {
    const int x = node.gridX();
    const int y = node.gridY();
    if (x > minX_) {
        AStarNode& left = nodes_[indexOf(x - 1, y)];
        node.resetNeighbor(AStarNode::LEFT, &left);
        left.resetNeighbor(AStarNode::RIGHT, &node);
    }
    if (y > minY_) {
        AStarNode& top = nodes_[indexOf(x, y - 1)];
        node.resetNeighbor(AStarNode::TOP, &top);
        top.resetNeighbor(AStarNode::BOTTOM, &node);
    }
}

bool AStarTree::contains(int gridX, int gridY) const {
    return gridX >= minX_ && gridX <= maxX_ && gridY >= minY_ && gridY <= maxY_;
}

std::size_t AStarTree::indexOf(int gridX, int gridY) const {
    // Both ends count, hence the + 1. With minX 0, minY -1 and maxY 2 there are 4 rows, so cell
    // (2, 1) is at 2 * 4 + 2 = 10.
    const auto rows = std::size_t(maxY_ - minY_ + 1);
    return std::size_t(gridX - minX_) * rows + std::size_t(gridY - minY_);
}

AStarNode* AStarTree::findNode(int gridX, int gridY) {
    return const_cast<AStarNode*>(std::as_const(*this).findNode(gridX, gridY));
}

const AStarNode* AStarTree::findNode(int gridX, int gridY) const {
    if (!contains(gridX, gridY)) return nullptr;
    const AStarNode& node = nodes_[indexOf(gridX, gridY)];
    return node.destroyed() ? nullptr : &node;
}

void AStarTree::deleteNode(AStarNode& node) {
    // A node deleted earlier is not found either, so deleting it again does nothing.
    if (findNode(node.gridX(), node.gridY()) == &node) node.destroy();
}

void AStarTree::clearWalkable() {
    for (AStarNode& node : nodes_) node.setWalkable(false);
}

std::vector<const AStarNode*> AStarTree::getAll() const {
    std::vector<const AStarNode*> all;
    all.reserve(nodes_.size());
    for (const AStarNode& node : nodes_) {
        if (!node.destroyed()) all.push_back(&node);
    }
    return all;
}

std::vector<AStarNode*> AStarTree::solve(int fromGridX, int fromGridY, int toGridX, int toGridY) {
    return engine_.solve(findNode(fromGridX, fromGridY), findNode(toGridX, toGridY));
}

void AStarTree::destroy() {
    for (AStarNode& node : nodes_) node.destroy();
}

}  // namespace orvo
