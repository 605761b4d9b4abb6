/*
 * Builds scheduler options from an easing name; the form with a callback goes through the form
 * with a delay, whose default of 0 starts it at once.
 */
#include "toolkit/helper/EasedTween.h"
#include <string>
#include <utility>

namespace orvo {

platform::TweenOptions eased(std::string_view easing, double delaySeconds) {
    platform::TweenOptions options;
    options.transition = std::string(easing);
    options.delaySeconds = delaySeconds;
    return options;
}

platform::TweenOptions eased(std::string_view easing, std::function<void()> onComplete) {
    platform::TweenOptions options = eased(easing);
    options.onComplete = std::move(onComplete);
    return options;
}

}  // namespace orvo
