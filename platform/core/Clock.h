#pragma once

#include <cstdint>

namespace platform {

// Running time of the program in milliseconds. Everything that waits (timers, the frame loop, the
// game clock) reads time through this, so tests can replace real time with exact steps.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since this clock started; never goes backwards.
    virtual std::int64_t nowMs() const = 0;
    // Lets time pass: a real clock sleeps, a manual clock simply moves on.
    virtual void sleepFor(std::int64_t ms) = 0;
};

}  // namespace platform
