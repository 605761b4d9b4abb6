#pragma once

namespace orvo {

// One step of a walk: from a cell to its side neighbour, with both cells' view points, the cell
// difference that decides the walker's movement and facing, and the walk's speed factor.
struct MoveCommand {
    MoveCommand() = default;
    MoveCommand(int fromGridX, int fromGridY, int toGridX, int toGridY, int fromX, int fromY, int toX, int toY,
                int gridDirX, int gridDirY, double timeScale);
    static MoveCommand make(int fromGridX, int fromGridY, int toGridX, int toGridY, int fromX, int fromY, int toX,
                            int toY, int gridDirX, int gridDirY, double timeScale);

    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    int fromGridX = 0;
    int fromGridY = 0;
    int toGridX = 0;
    int toGridY = 0;
    // toGridX - fromGridX and toGridY - fromGridY: on a route one is 1 or -1, the other 0.
    int gridDirX = 0;
    int gridDirY = 0;
    double timeScale = 1;
};

}  // namespace orvo
