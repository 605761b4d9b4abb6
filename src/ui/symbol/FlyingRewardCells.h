#pragma once

namespace orvo {

class GridContainer;

// The reward cells of a screen leave for the HUD: each cell's quantity flies from its icon to its
// gauge, the cells one stagger apart, and the cell is hidden. Only the icons move; whatever the
// rewards pay was booked before.
class FlyingRewardCells {
public:
    FlyingRewardCells() = delete;

    // Cells that are not quantity cells, or that have no quantity, stay where they are.
    static void flyAndHide(const GridContainer& cells, double staggerSeconds, double iconScale, int fontSize);
};

}  // namespace orvo
