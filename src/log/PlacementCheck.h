#pragma once

#include <string>
#include <vector>

namespace orvo {

class Player;

// Where a farm's objects stand, for the developer tools and the content check: every placed record
// and every construction site on the cells of its block from its cell, every map preset the farm
// still has (its preset record has not taken it away) on the cells of its block, and the villagers'
// row in front of the home. A cell holds one object, so an obstacle half under a placed field, or a
// field where a villager stands, is a fault: the map draws both on one cell. The definitions must be
// loaded; nothing here changes the player.
class PlacementCheck {
public:
    // The cells from (x0, y0) to (x1, y1), both included.
    struct CellRange {
        int x0, y0, x1, y1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        CellRange overlap(const CellRange& other) const;
        // "(x0, y0) to (x1, y1)".
        std::string text() const;
    };
    struct Occupant {
        // What it is, for a reader of the report: "placed m_6 (11_1)", "preset 16_910 (36_4)".
        std::string name;
        CellRange cells;
    };

    // One line for each two objects of the farm that share cells, naming both and the cells. Two
    // presets sharing cells are the content's fault, found by the content check, and not named here.
    static std::vector<std::string> sharedCells(Player& player);
    // The same for objects put on the farm, among themselves and with presets.
    static std::vector<std::string> sharedCells(const std::vector<Occupant>& objects,
                                                const std::vector<Occupant>& presets);

    // What the player put on the farm: placed records and construction sites.
    static std::vector<Occupant> placedOn(Player& player);
    // The map presets the farm still has.
    static std::vector<Occupant> presetsKept(Player& player);
    // The row in which the map puts the villagers without a building of their own: to the right of
    // the cell in front of the home preset, one cell each. None without villagers or without a home.
    static std::vector<Occupant> villagerRow(int villagers);
    // How many of the player's villagers stand in that row.
    static int villagersInRow(Player& player);
};

}  // namespace orvo
