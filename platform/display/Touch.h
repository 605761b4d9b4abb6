#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// "began", "moved", "stationary", "ended", "hover".
const char* touchPhaseName(TouchPhase phase);

// One finger (or the mouse) on the stage. Locations are in stage coordinates; the target is the
// object the touch began on (for a hover: the object under the pointer now).
class Touch {
public:
    explicit Touch(int id) : id_(id) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    const std::shared_ptr<DisplayObject>& target() const { return target_; }
    double globalX() const { return globalX_; }
    double globalY() const { return globalY_; }
    double previousGlobalX() const { return previousGlobalX_; }
    double previousGlobalY() const { return previousGlobalY_; }
    int tapCount() const { return tapCount_; }
    // Seconds on the touch processor's clock when the touch last changed.
    double timestamp() const { return timestamp_; }

    // The location in the space of the given object (null: stage coordinates).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // The step since the previous location, in the given space.
    Point getMovement(const DisplayObject* space) const;
    // True when the target is the given object or inside it.
    bool isTouching(const DisplayObject* object) const;

private:
    friend class TouchProcessor;
    int id_;
    TouchPhase phase_ = TouchPhase::Began;
    std::shared_ptr<DisplayObject> target_;
    double globalX_ = 0, globalY_ = 0, previousGlobalX_ = 0, previousGlobalY_ = 0;
    int tapCount_ = 0;
    double timestamp_ = 0;
};

}  // namespace platform
