#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Scheduler.h"

namespace orvo {

// The property bag of Helper::tween: end values by property name ("x", "alpha", any numeric
// property of the target) beside the tween's options (easing, delay, update and completion calls).
// Screens fill one bag and hand it over, so the easing can come from the bag or from the caller.
class TweenProperties {
public:
    static constexpr std::string_view TRANSITION = "transition";
    static constexpr std::string_view DELAY = "delay";
    static constexpr std::string_view ON_COMPLETE = "onComplete";
    static constexpr std::string_view ON_UPDATE = "onUpdate";

    TweenProperties() = default;
    TweenProperties(std::initializer_list<std::pair<std::string, double>> endValues);

    // Sets (or replaces) the end value of a property.
    TweenProperties& set(std::string property, double endValue);
    TweenProperties& setTransition(std::string easingName);
    TweenProperties& setDelay(double seconds);
    TweenProperties& setOnComplete(std::function<void()> call);
    TweenProperties& setOnUpdate(std::function<void()> call);

    // True when the bag holds the key: one of the option names above or a property's name.
    bool has(std::string_view key) const;
    std::optional<double> endValue(std::string_view property) const;
    const platform::TweenValues& endValues() const { return endValues_; }
    // The easing name the bag holds, or nothing.
    const std::optional<std::string>& transition() const { return transition_; }
    double delay() const { return delay_.value_or(0.0); }

    // The scheduler's options: linear when the bag names no easing.
    platform::TweenOptions options() const;

private:
    platform::TweenValues endValues_;
    std::optional<std::string> transition_;
    std::optional<double> delay_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

}  // namespace orvo
