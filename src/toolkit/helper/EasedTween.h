#pragma once
#include <functional>
#include <string_view>
#include "platform/core/Scheduler.h"

namespace orvo {

// The scheduler's options of a tween with the given easing (a name of platform::Transitions),
// starting after an optional delay.
platform::TweenOptions eased(std::string_view easing, double delaySeconds = 0);
// The same without delay, calling onComplete when the tween has ended.
platform::TweenOptions eased(std::string_view easing, std::function<void()> onComplete);

}  // namespace orvo
