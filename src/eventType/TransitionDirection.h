#pragma once

namespace orvo {

// Which way a window transition runs: showing or closing.
struct TransitionDirection {
    static constexpr const char* IN = "TransitionDirectionIn";
    static constexpr const char* OUT = "TransitionDirectionOut";
};

}  // namespace orvo
