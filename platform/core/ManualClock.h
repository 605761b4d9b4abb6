#pragma once

#include "platform/core/Clock.h"

namespace platform {

// Time that moves only when told to: tests advance it by exact amounts and run the due work.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0);
    std::int64_t nowMs() const override;
    // Sleeping advances the clock, so a loop that waits between frames runs instantly under test.
    void sleepFor(std::int64_t ms) override;

    void advance(std::int64_t ms);
    // Moves to an absolute time; a time before the present is refused, because running time never
    // goes backwards and timers rely on that.
    bool set(std::int64_t ms);

private:
    std::int64_t now_;
};

}  // namespace platform
