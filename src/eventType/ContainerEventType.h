#pragma once

namespace orvo::kq_display_internal {

// Sent bubbling by a list container after its layout bounds changed; the scroller around it stops it.
struct ContainerEventType {
    static constexpr const char* RESIZE = "ContainerEventResize";
};

}  // namespace orvo::kq_display_internal
