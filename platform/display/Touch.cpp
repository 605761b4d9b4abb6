/*
 * Answers questions about a touch from its stored stage positions and its target. Positions are
 * converted when asked for, so the answer follows the transformation the given object has at that
 * moment.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Hover: return "hover";
    }
    return "";
}

Point Touch::getLocation(const DisplayObject* space) const {
    const Point global(globalX_, globalY_);
    return space ? space->globalToLocal(global) : global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    const Point global(previousGlobalX_, previousGlobalY_);
    return space ? space->globalToLocal(global) : global;
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both ends are converted before subtracting, so offsets cancel while scale and rotation
    // count: in an object scaled by 2, a stage step of 20 becomes 10.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    // Walks from the target up through its parents. A touch without a target, or a null object,
    // gives false.
    for (const DisplayObject* current = target_.get(); current; current = current->parent()) {
        if (current == object) return true;
    }
    return false;
}

}  // namespace platform
