#pragma once

namespace orvo {

// Touch events that the scrollers and the recipe list send to the windows holding them.
struct TouchEventType {
    static constexpr const char* TAP = "TouchEventTap";
    static constexpr const char* TOUCH_BEGAN = "TouchEventTouchBegan";
    static constexpr const char* TOUCH_MOVED = "TouchEventTouchMoved";
    static constexpr const char* TOUCH_MOVED_START = "TouchEventTouchMovedStart";
    static constexpr const char* TOUCH_ENDED = "TouchEventTouchEnded";
};

}  // namespace orvo
