#pragma once

#include <string_view>

namespace platform {

// Easing curves by name. Each maps progress 0..1 to eased progress, with 0 -> 0 and 1 -> 1; the
// "Back" and "Elastic" curves overshoot in between.
class Transitions {
public:
    using Function = double (*)(double progress);

    static constexpr std::string_view LINEAR = "linear";
    static constexpr std::string_view EASE_IN = "easeIn";
    static constexpr std::string_view EASE_OUT = "easeOut";
    static constexpr std::string_view EASE_IN_OUT = "easeInOut";
    static constexpr std::string_view EASE_IN_BACK = "easeInBack";
    static constexpr std::string_view EASE_OUT_BACK = "easeOutBack";
    static constexpr std::string_view EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr std::string_view EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr std::string_view EASE_OUT_ELASTIC = "easeOutElastic";

    // The curve of that name, or nullptr when there is none.
    static Function find(std::string_view name);
    // The curve of that name; an unknown name is logged and runs linear, so a typo in a table
    // slows nothing down and breaks nothing.
    static Function findOrLinear(std::string_view name);
};

}  // namespace platform
