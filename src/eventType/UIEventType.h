#pragma once

namespace orvo {

// Events of screens and their cells.
struct UIEventType {
    // Named for the event vocabulary; nothing sends it.
    static constexpr const char* CLOSE_START = "UIEventTypeCloseStart";
    // The quest window on itself when it starts, with its hint panel as data.
    static constexpr const char* ADDED = "UIEventTypeAdded";
    // A truck cell of the truck shop, bubbling.
    static constexpr const char* TRIGGERED = "UIEventTypeTriggered";
    // A list cell whose size changed, bubbling, so the list lays itself out again.
    static constexpr const char* RESIZE = "UIEventTypeResize";
};

}  // namespace orvo
