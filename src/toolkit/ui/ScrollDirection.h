#pragma once

namespace orvo {

// The axes a scroller moves its content along; a direction naming neither scrolls nothing, and
// taps still work.
struct ScrollDirection {
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* BOTH = "both";
    static constexpr const char* NONE = "";
};

}  // namespace orvo
