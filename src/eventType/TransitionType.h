#pragma once

namespace orvo {

// How a window comes onto the screen and leaves it; the empty text means no transition.
struct TransitionType {
    static constexpr const char* NONE = "";
    static constexpr const char* SLIDE = "TransitionTypeSlide";
    static constexpr const char* ZOOM = "TransitionTypeZoom";
};

}  // namespace orvo
