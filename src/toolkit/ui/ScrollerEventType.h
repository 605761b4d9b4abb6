#pragma once

namespace orvo {

// The scroller's own events. SCROLL_BEGAN goes out on the scroller when a drag starts;
// SCROLL_ENDED bubbles, with the touch target as data, once the drag has come to rest.
struct ScrollerEventType {
    static constexpr const char* SCROLL_BEGAN = "ScrollerEventScrollBegan";
    static constexpr const char* SCROLL_ENDED = "ScrollerEventScrollEnded";
};

}  // namespace orvo
