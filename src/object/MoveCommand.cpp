/*
 * Builds a walk step by copying its arguments unchanged; nothing here checks gridDirX and gridDirY
 * against the two cells, so the caller must pass a matching difference.
 */
#include "object/MoveCommand.h"

namespace orvo {

// The grid cells come first here but the view points come first among the members, and all but
// timeScale are int, so a swapped pair still compiles.
MoveCommand::MoveCommand(int fromGridX, int fromGridY, int toGridX, int toGridY, int fromX, int fromY, int toX,
                         int toY, int gridDirX, int gridDirY, double timeScale)
    : fromX(fromX),
      fromY(fromY),
      toX(toX),
      toY(toY),
      fromGridX(fromGridX),
      fromGridY(fromGridY),
      toGridX(toGridX),
      toGridY(toGridY),
      gridDirX(gridDirX),
      gridDirY(gridDirY),
      timeScale(timeScale) {}

MoveCommand MoveCommand::make(int fromGridX, int fromGridY, int toGridX, int toGridY, int fromX, int fromY, int toX,
                              int toY, int gridDirX, int gridDirY, double timeScale) {
    return MoveCommand(fromGridX, fromGridY, toGridX, toGridY, fromX, fromY, toX, toY, gridDirX, gridDirY, timeScale);
}

}  // namespace orvo
