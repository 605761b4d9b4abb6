#pragma once

#include "platform/media/PixelRect.h"

namespace orvo {

// A rectangle of grid cells (x, y, width, height): cells are whole-numbered squares like pixels, so
// cell (cx, cy) lies inside when x <= cx < right() and y <= cy < bottom().
using GridRect = platform::PixelRect;

// Calls visit(cx, cy) for every cell of the rectangle, row by row from the top, each row from the left.
template <class Visit>
void forEachCell(const GridRect& rect, Visit visit) {
    for (int cellY = rect.y; cellY < rect.bottom(); ++cellY) {
        for (int cellX = rect.x; cellX < rect.right(); ++cellX) visit(cellX, cellY);
    }
}

}  // namespace orvo
