#pragma once

#include "platform/display/Point.h"

namespace orvo {

// Whether the finger of a drag stroke is over a map object, in the map view's units. Two tests
// serve the farming pop-overs: a diamond around the middle of the object's footprint (sowing and
// feeding) and a box around its anchor point, tested with the finger lifted by the tool's offset
// (harvesting, fertilising, collecting).
class DragHitTest {
public:
    // A box by its left and top edges relative to the object's anchor, and its size. Left and top
    // edges belong to the box, right and bottom ones do not.
    struct Box {
        double left, top, width, height;
    };
    static constexpr Box FIELD_BOX{-50, -25, 100, 50};
    static constexpr Box FRUIT_TREE_BOX{-50, -100, 100, 100};
    static constexpr Box ANIMAL_BOX{-25, -50, 50, 75};
    // The box test looks at the point this far left of and above the fingertip, where a dragged
    // tool's icon shows.
    static constexpr double BOX_FINGER_DX = -20;
    static constexpr double BOX_FINGER_DY = -60;
    // Half the width and half the height of a cell's diamond.
    static constexpr double HALF_CELL_WIDTH = 100;
    static constexpr double HALF_CELL_HEIGHT = 50;

    DragHitTest() = delete;

    // |dx| / 100 + |dy| / 50 < 1 around (anchor.x, anchor.y + size x 25), size being the footprint's
    // width in cells.
    static bool isInDiamond(const platform::Point& finger, const platform::Point& anchor, int size);
    // The same diamond grown by the footprint's size: both terms are divided by size as well.
    static bool isInScaledDiamond(const platform::Point& finger, const platform::Point& anchor, int size);
    static bool isInBox(const platform::Point& finger, const platform::Point& anchor, const Box& box);

private:
    static double diamondDistance(const platform::Point& finger, const platform::Point& anchor, int size);
};

}  // namespace orvo
