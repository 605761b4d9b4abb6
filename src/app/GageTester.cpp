/*
 * Tweens the sprite's own value s to 1 over DURATION_SECONDS and traces it at every update and on
 * completion.
 */
#include "app/GageTester.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace orvo {

std::shared_ptr<GageTester> GageTester::create(platform::Scheduler& scheduler) {
    auto tester = std::make_shared<GageTester>();
    // The tween's callbacks hold the tester weakly, so they do not keep it alive and trace nothing
    // once it is gone.
    const std::weak_ptr<GageTester> weak = tester;
    platform::TweenOptions options;
    options.onUpdate = [weak] {
        if (const auto shown = weak.lock()) shown->trace("update");
    };
    options.onComplete = [weak] {
        if (const auto shown = weak.lock()) shown->trace("complete");
    };
    scheduler.tween(tester, DURATION_SECONDS, {{"s", 1.0}}, std::move(options));
    return tester;
}

std::optional<double> GageTester::tweenProperty(std::string_view name) const {
    // Answers for s here and leaves other names to the sprite, so its usual properties can still
    // be tweened.
    if (name == "s") return s;
    return platform::Sprite::tweenProperty(name);
}

bool GageTester::setTweenProperty(std::string_view name, double value) {
    if (name != "s") return platform::Sprite::setTweenProperty(name, value);
    s = value;
    return true;
}

void GageTester::trace(std::string_view when) const {
    platform::trace("gage tester " + std::string(when) + ": s " + std::to_string(s));
}

}  // namespace orvo
