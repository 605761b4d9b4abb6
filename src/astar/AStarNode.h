#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvo {

// One cell of a route-search tree: where it lies, whether walkers may step onto it and which
// cells on its four sides it leads to. A walker crosses only the links a node holds, so cutting a
// link walls off one side without making either cell unwalkable.
//
// g, h and parent are the scratch of the last search that reached the node; they are meaningful
// only during and right after that search.
class AStarNode {
public:
    // The four sides, also named by the letters "t", "r", "b" and "l": TOP is the cell at y - 1,
    // RIGHT at x + 1, BOTTOM at y + 1 and LEFT at x - 1.
    enum Side : std::uint8_t { TOP, RIGHT, BOTTOM, LEFT };
    static constexpr int SIDES = 4;

    AStarNode(int gridX, int gridY) : gridX_(gridX), gridY_(gridY) {}
    // Neighbours point at each other, so a node stays where it was made.
    AStarNode(const AStarNode&) = delete;
    AStarNode& operator=(const AStarNode&) = delete;

    int gridX() const { return gridX_; }
    int gridY() const { return gridY_; }
    // The depth diagonal the map draws by.
    int gridZ() const { return gridX_ + gridY_; }
    // The cell's key: x, a comma and y, e.g. "-3,12".
    std::string gridPointKey() const;

    bool walkable() const { return walkable_; }
    void setWalkable(bool walkable) { walkable_ = walkable; }

    // The node on that side, or none.
    AStarNode* neighbor(Side side) const { return nbByKey_[side]; }
    const std::array<AStarNode*, SIDES>& nbByKey() const { return nbByKey_; }
    // Links this node to the cell on that side (one way; the other node keeps its own links).
    void resetNeighbor(Side position, AStarNode* node) { nbByKey_[position] = node; }
    // Forgets every side that leads to node; node keeps its own link back.
    void unlink(const AStarNode* node);
    // Takes the node out of its tree: every neighbour forgets it, it forgets them, and no search
    // enters or leaves it any more. The node itself stays in memory as long as its tree, so a route
    // that still holds it never dangles.
    void destroy();
    bool destroyed() const { return destroyed_; }

    double g() const { return g_; }
    double h() const { return h_; }
    double f() const { return g_ + h_; }
    AStarNode* parent() const { return parent_; }

private:
    friend class AStar;

    int gridX_;
    int gridY_;
    bool walkable_ = true;
    bool destroyed_ = false;
    std::array<AStarNode*, SIDES> nbByKey_{};

    double g_ = 0;
    double h_ = 0;
    AStarNode* parent_ = nullptr;
    // The search that last reached the node, and whether that search has finished with it; a
    // node of an older search counts as unseen, so no list is ever cleared between searches.
    std::uint64_t searchStamp_ = 0;
    bool closed_ = false;
};

}  // namespace orvo
