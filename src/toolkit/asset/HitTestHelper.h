#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace orvo {

class BitArray;

// Tells whether a touch falls on an opaque pixel of a map object's picture, by the one-bit alpha mask
// of the atlas the picture comes from. Masked atlases are 2048 pixels wide, so a mask row is 1024 bits.
class HitTestHelper {
public:
    static constexpr int kMaskColumns = 1024;

    // dispObj is the object under the finger, blockView its block-view ancestor; globalPoint is in
    // stage coordinates. False for a missing view, a view of a kind without a loader mask, or a point
    // outside the view or the mask.
    static bool checkPixelHit(const platform::DisplayObject* dispObj, const platform::DisplayObject* blockView,
                              const platform::Point& globalPoint);
    // The look-up itself once the mask is known; also used where the caller holds the mask.
    static bool readMask(const BitArray& mask, const platform::DisplayObject& dispObj,
                         const platform::Point& globalPoint);
};

}  // namespace orvo
