#pragma once

#include <deque>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Touch.h"

namespace platform {
class TouchProcessor;
}

namespace orvo {

// One finger on the screen, moving at a finger's pace: each touch of a gesture lands in a frame of
// its own (the map tells a tap from a drag across frames), so a gesture is queued and played out one
// touch per frame.
class Finger {
public:
    // A drag first moves this far off where it pressed, past the touch system's drag threshold.
    static constexpr double DRAG_START_DISTANCE = 30;

    explicit Finger(platform::TouchProcessor& touches) : touches_(touches) {}

    // Down and up at the point (stage pixels).
    void tap(const platform::Point& at);
    // Down at the start, off past the drag threshold, through every point, up at the last one.
    void drag(const platform::Point& from, const std::vector<platform::Point>& through);
    // Plays the next touch of the gesture under way; false when there is none.
    bool step();
    bool busy() const { return !pending_.empty(); }

private:
    struct Touch {
        platform::TouchPhase phase;
        platform::Point at;
    };

    platform::TouchProcessor& touches_;
    std::deque<Touch> pending_;
};

}  // namespace orvo
