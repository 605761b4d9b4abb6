/*
 * Collects end values and tween options in one bag, then turns the options into the scheduler's
 * form. End values sit in a list with one entry per name, while each option has a member of its
 * own that can be unset, which is how has() tells a chosen value from a default.
 */
#include "toolkit/helper/TweenProperties.h"

#include <algorithm>

namespace orvo {

// Goes through set(), so when a name is listed twice the later value wins.
TweenProperties::TweenProperties(std::initializer_list<std::pair<std::string, double>> endValues) {
    for (const auto& [property, value] : endValues) set(property, value);
}

TweenProperties& TweenProperties::set(std::string property, double endValue) {
    const auto existing = std::find_if(endValues_.begin(), endValues_.end(),
                                       [&](const auto& entry) { return entry.first == property; });
    if (existing != endValues_.end()) {
        existing->second = endValue;
    } else {
        endValues_.emplace_back(std::move(property), endValue);
    }
    return *this;
}

TweenProperties& TweenProperties::setTransition(std::string easingName) {
    transition_ = std::move(easingName);
    return *this;
}

TweenProperties& TweenProperties::setDelay(double seconds) {
    delay_ = seconds;
    return *this;
}

TweenProperties& TweenProperties::setOnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

TweenProperties& TweenProperties::setOnUpdate(std::function<void()> call) {
    onUpdate_ = std::move(call);
    return *this;
}

// Option names are tested first, so an end value stored under such a name is not found here.
bool TweenProperties::has(std::string_view key) const {
    if (key == TRANSITION) return transition_.has_value();
    if (key == DELAY) return delay_.has_value();
    if (key == ON_COMPLETE) return bool(onComplete_);
    if (key == ON_UPDATE) return bool(onUpdate_);
    return endValue(key).has_value();
}

std::optional<double> TweenProperties::endValue(std::string_view property) const {
    for (const auto& [name, value] : endValues_)
        if (name == property) return value;
    return std::nullopt;
}

platform::TweenOptions TweenProperties::options() const {
    platform::TweenOptions options;
    // An unset or empty easing leaves the default of TweenOptions in place.
    if (transition_ && !transition_->empty()) options.transition = *transition_;
    options.delaySeconds = delay();
    options.onUpdate = onUpdate_;
    options.onComplete = onComplete_;
    return options;
}

}  // namespace orvo
