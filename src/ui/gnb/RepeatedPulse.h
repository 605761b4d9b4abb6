#pragma once

#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

namespace orvo {

// A mark that swells and settles once a second, on the game's scheduler: each second it grows to
// 1.2 in 0.2 s and, 0.2 s later, shrinks back to 1 in 0.2 s. One pulse runs at a time. The mark is
// held weakly, and the pulse ends with its owner.
class RepeatedPulse {
public:
    static constexpr double INTERVAL_SECONDS = 1;
    static constexpr double PEAK_SCALE = 1.2;
    static constexpr double HALF_SECONDS = 0.2;

    RepeatedPulse() = default;
    ~RepeatedPulse();
    RepeatedPulse(const RepeatedPulse&) = delete;
    RepeatedPulse& operator=(const RepeatedPulse&) = delete;

    // Starts pulsing the mark; while a pulse runs, a call leaves it alone and starts none.
    void start(const std::shared_ptr<platform::DisplayObject>& mark);
    // Ends the pulse and its tweens; the mark is back at its full size.
    void stop();
    bool isRunning() const { return callId_ != 0; }

private:
    // The scheduler the pulse runs on, while it is still the installed frame's.
    platform::Scheduler* scheduler() const;

    platform::Scheduler* scheduler_ = nullptr;
    platform::ScheduleId callId_ = 0;
    std::weak_ptr<platform::DisplayObject> mark_;
};

}  // namespace orvo
