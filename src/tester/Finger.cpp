/*
 * Turns gestures into a queue of touches and hands them on one per step call, so gestures asked
 * for in a row play out in that order.
 */
#include "tester/Finger.h"

#include "platform/display/TouchProcessor.h"

namespace orvo {

void Finger::tap(const platform::Point& at) {
    pending_.push_back({platform::TouchPhase::Began, at});
    pending_.push_back({platform::TouchPhase::Ended, at});
}

void Finger::drag(const platform::Point& from, const std::vector<platform::Point>& through) {
    pending_.push_back({platform::TouchPhase::Began, from});
    pending_.push_back({platform::TouchPhase::Moved, {from.x + DRAG_START_DISTANCE, from.y}});
    // With no points in through, the finger lifts here, where the first move left it.
    platform::Point last{from.x + DRAG_START_DISTANCE, from.y};
    for (const platform::Point& at : through) {
        pending_.push_back({platform::TouchPhase::Moved, at});
        last = at;
    }
    pending_.push_back({platform::TouchPhase::Ended, last});
}

bool Finger::step() {
    if (pending_.empty()) return false;
    // The touch is copied because pop_front destroys the element it came from.
    const Touch touch = pending_.front();
    pending_.pop_front();
    touches_.injectTouch(0, touch.phase, touch.at.x, touch.at.y);
    return true;
}

}  // namespace orvo
