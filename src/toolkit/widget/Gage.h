#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include "toolkit/display/StageSprite.h"

namespace orvo {

// A value gauge that animates its shown value towards a target on the game's juggler and tells
// when it got there ("GageComplete") or first reached its maximum ("GageMaxExceed"). It draws
// nothing itself: subclasses draw the bar from showingValue or showingRatio in update().
class Gage : public StageSprite {
public:
    static constexpr const char* COMPLETE = "GageComplete";
    static constexpr const char* MAX_EXCEED = "GageMaxExceed";
    // The tweened property; the juggler moves showingValue through it.
    static constexpr std::string_view kShowingValueProperty = "showingValue";

    Gage(std::int32_t pw, std::int32_t ph, std::int32_t currentValue);

    std::int32_t max() const { return max_; }
    void setMax(std::int32_t value) { max_ = value; }
    std::int32_t min() const { return min_; }
    void setMin(std::int32_t value) { min_ = value; }
    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }

    // The value shown now; a running tween moves it.
    double showingValue = 0;
    // The value the gauge is heading for.
    double currentValue() const { return currentValue_; }
    // Where showingValue lies between min and max, 0 at min and 1 at max.
    double showingRatio() const;
    // What the owner said the new value means; the gauge does not show it.
    const std::string& label() const { return label_; }

    // Heads for newValue over tweenDuration seconds from the value shown now, cancelling a running
    // tween (which then never completes). With no duration the value is shown at once.
    void reset(const std::string& label, double newValue = 0, double tweenDuration = 0);
    // Lets the next frame at or above the maximum announce it again.
    void resume() { exceedLatch_ = false; }
    bool isExceed() const { return exceedLatch_; }

    std::optional<double> tweenProperty(std::string_view name) const override;
    bool setTweenProperty(std::string_view name, double value) override;

protected:
    virtual void complete();
    // Runs on every frame of a tween; subclasses redraw here and call the base for the maximum check.
    virtual void update();

private:
    void finishAtOnce();

    std::int32_t pw_;
    std::int32_t ph_;
    std::int32_t max_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t min_ = 0;
    double currentValue_;
    std::string label_;
    bool exceedLatch_ = false;
};

}  // namespace orvo
