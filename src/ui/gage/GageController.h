#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"

namespace orvo {

// Holds a gauge's target value and moves the value shown towards it on the game's juggler, announcing
// each step ("GageUpdate") and the arrival ("GageComplete"); neither bubbles nor carries data. It draws
// nothing: its owner passes showingValue to a body on every step and currentValue on arrival.
// It may be owned in any way: its tween checks a lifetime token, so a controller that is gone is never
// called back.
class GageController : public platform::EventDispatcher {
public:
    static constexpr const char* UPDATE = "GageUpdate";
    static constexpr const char* COMPLETE = "GageComplete";

    explicit GageController(std::int64_t currentValue);
    ~GageController() override;

    // The value shown now; a running tween moves it through fractions.
    double showingValue = 0;

    double currentValue() const { return currentValue_; }
    // Sets the target only: no tween and no event.
    void setCurrentValue(double value) { currentValue_ = value; }

    // Heads for newValue. Already showing it: nothing is announced, and a tween still running (which
    // would carry the shown value away from the target) stops. Otherwise a running tween is cancelled
    // without completing; with a duration the value moves linearly and each step announces itself,
    // then the arrival; without one the value is shown at once and only the arrival is announced.
    void reset(double newValue = 0, double tweenDuration = 0);

protected:
    // Runs after every step of a tween. Subclasses that add to it call the base first and stop when
    // isGone says a listener let the controller go meanwhile.
    virtual void updateStep();
    // Whether the controller behind this token has gone: take it before announcing anything.
    std::weak_ptr<const bool> lifetime() const { return lifetime_; }
    static bool isGone(const std::weak_ptr<const bool>& token) { return token.expired(); }

private:
    void cancelTween();
    void arrive();

    double currentValue_;
    platform::ScheduleId tweenId_ = 0;
    // The scheduler the tween runs on, compared (never dereferenced) with the frame's at cancel time.
    const platform::Scheduler* tweenScheduler_ = nullptr;
    // Bumped by every reset: a step of an older tween that still runs changes nothing.
    std::uint64_t generation_ = 0;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvo
