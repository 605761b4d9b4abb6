#pragma once
#include "platform/display/DisplayObject.h"

namespace orvo {

// Touch feedback for list cells: a slight enlargement about the cell's centre while pressed.
class NewTransformer {
public:
    // Above 1: scales the object's transform further about its centre (pw/ph of panels and grid
    // cells, else its width/height, whole units). At 1 or below: back to unit scale, keeping the
    // offset the enlargement gave, so the caller's layout puts the cell back in place.
    void scaleAtCenter(platform::DisplayObject& dispObj, double scale) const;
};

}  // namespace orvo
