/*
 * Decides by plain arithmetic whether a finger is over an object: both diamond tests compare one
 * shared distance with 1, while the box test shifts the finger first.
 */
#include "ui/panel/DragHitTest.h"

#include <cmath>

namespace orvo {

double DragHitTest::diamondDistance(const platform::Point& finger, const platform::Point& anchor, int size) {
    const double centreY = anchor.y + size * HALF_CELL_HEIGHT / 2;
    return std::abs(finger.x - anchor.x) / HALF_CELL_WIDTH + std::abs(finger.y - centreY) / HALF_CELL_HEIGHT;
}

bool DragHitTest::isInDiamond(const platform::Point& finger, const platform::Point& anchor, int size) {
    return diamondDistance(finger, anchor, size) < 1;
}

bool DragHitTest::isInScaledDiamond(const platform::Point& finger, const platform::Point& anchor, int size) {
    // With size 2 and the anchor at (0, 0) the centre is (0, 50): a finger at (100, 50) measures
    // 1, outside the plain diamond, but 1 / 2 here, inside.
    return diamondDistance(finger, anchor, size) / size < 1;
}

bool DragHitTest::isInBox(const platform::Point& finger, const platform::Point& anchor, const Box& box) {
    // For FIELD_BOX on an anchor at (0, 0), a finger at (20, 60) gives x = 50 and y = 25, the
    // middle of the box.
    const double x = finger.x + BOX_FINGER_DX - (anchor.x + box.left);
    const double y = finger.y + BOX_FINGER_DY - (anchor.y + box.top);
    return x >= 0 && x < box.width && y >= 0 && y < box.height;
}

}  // namespace orvo
