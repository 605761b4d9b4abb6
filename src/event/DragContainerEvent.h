#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace orvo {

// The events a drag-to-act overlay sends on itself (not bubbling unless asked); nothing listens yet.
class DragContainerEvent : public platform::Event {
public:
    // The ginseng overlay has placed its symbol.
    static constexpr const char* ADDED_COMPLETE = "addedComplete";
    // Declared; no overlay sends it.
    static constexpr const char* TOUCH_MOVED = "touchMoved";
    // A held symbol has passed the drag threshold.
    static constexpr const char* DRAG_START = "dragStart";
    // A held symbol has been released.
    static constexpr const char* DRAG_ENDED = "dragEnded";

    explicit DragContainerEvent(std::string type, bool bubbles = false, std::any data = {})
        : platform::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace orvo
