#pragma once

#include <string>
#include <vector>

#include "data/DataManager.h"

namespace farmtool {

// The cells that the map presets take on every farm: each preset stands on the w x h cells of its
// block from its grid cell (the facing turns only the picture), and a cell holds one occupant, so no
// two presets may share one. Nor may a preset stand where a new player's starting farm puts its
// fields, trees and animals, or in the row in front of the home where the villagers stand. A locked
// area is 8 x 8 cells, the size its cover is cleared in.
class CheckContentMapCells {
public:
    explicit CheckContentMapCells(orvo::DataManager& manager) : manager_(manager) {}

    std::vector<std::string> check();

private:
    void checkSharedCells();
    void checkStartingFarm();
    void checkLockedAreaSizes();

    orvo::DataManager& manager_;
    std::vector<std::string> problems_;
};

}  // namespace farmtool
