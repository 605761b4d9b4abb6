#include "toolkit/widget/Gage.h"
#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

Gage::Gage(std::int32_t pw, std::int32_t ph, std::int32_t currentValue)
    : showingValue(currentValue), pw_(pw), ph_(ph), currentValue_(currentValue) {}

// Worked out in reals: the int bounds may span more than an int holds. A gauge without a range
// reads as empty rather than handing NaN to the bar that draws it.
double Gage::showingRatio() const {
    const double range = static_cast<double>(max_) - static_cast<double>(min_);
    if (range == 0) return 0;
    return (showingValue - min_) / range;
}

void Gage::reset(const std::string& label, double newValue, double tweenDuration) {
    label_ = label;
    currentValue_ = newValue;
    const bool hasJuggler = SuperManager::hasGameFrame();
    if (hasJuggler) SuperManager::gameFrame().juggler().removeTweens(this);
    if (tweenDuration <= 0) {
        finishAtOnce();
        return;
    }
    if (showingValue == currentValue_) {
        complete();
        return;
    }
    // The juggler holds its targets weakly, so a gauge that is not held by a shared pointer
    // (or runs before the game frame exists) cannot be tweened and simply shows the new value.
    auto self = weak_from_this().lock();
    if (!hasJuggler || !self) {
        platform::logWarning("gauge shows its new value at once: it has no juggler to tween on");
        finishAtOnce();
        return;
    }
    platform::TweenOptions options;
    options.onUpdate = [this] { update(); };
    options.onComplete = [this] { complete(); };
    SuperManager::gameFrame().juggler().tween(self, tweenDuration, {{std::string(kShowingValueProperty), newValue}},
                                              std::move(options));
}

// Without a tween there is no frame, so neither a redraw nor the maximum check runs.
void Gage::finishAtOnce() {
    showingValue = currentValue_;
    complete();
}

void Gage::complete() {
    dispatchEventWith(COMPLETE);
}

// The latch is set before the announcement, so a listener that calls resume() right away asks for
// the next crossing, not this one again.
void Gage::update() {
    if (showingValue < max_) return;
    const bool firstTime = !exceedLatch_;
    exceedLatch_ = true;
    if (!firstTime) return;
    dispatchEventWith(MAX_EXCEED);
}

std::optional<double> Gage::tweenProperty(std::string_view name) const {
    if (name == kShowingValueProperty) return showingValue;
    return StageSprite::tweenProperty(name);
}

bool Gage::setTweenProperty(std::string_view name, double value) {
    if (name != kShowingValueProperty) return StageSprite::setTweenProperty(name, value);
    showingValue = value;
    return true;
}

}  // namespace orvo
