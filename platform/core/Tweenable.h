#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Anything whose numeric properties the animation scheduler may tween by name ("x", "alpha", ...).
// The scheduler holds targets weakly: a tween whose target is gone is dropped without touching it.
class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The property's current value, or nothing when the target has no such property.
    virtual std::optional<double> tweenProperty(std::string_view name) const = 0;
    // Sets the property; false when the target has no such property.
    virtual bool setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace platform
