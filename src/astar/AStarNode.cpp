/*
 * Builds a cell's text key and cuts links between cells, in both directions when a node is
 * destroyed.
 */
#include "astar/AStarNode.h"

namespace orvo {

std::string AStarNode::gridPointKey() const { return std::to_string(gridX_) + "," + std::to_string(gridY_); }

void AStarNode::unlink(const AStarNode* node) {
    for (AStarNode*& neighbor : nbByKey_) {
        if (neighbor == node) neighbor = nullptr;
    }
}

void AStarNode::destroy() {
    for (AStarNode*& neighbor : nbByKey_) {
        // The link back is cut through this pointer, so it must go before the pointer is cleared.
        if (neighbor) neighbor->unlink(this);
        neighbor = nullptr;
    }
    destroyed_ = true;
}

}  // namespace orvo
