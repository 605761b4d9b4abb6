#pragma once

#include <chrono>

#include "platform/core/Clock.h"

namespace platform {

// Steady time since the clock was made (the process's runtime makes one at start).
class RealClock : public Clock {
public:
    RealClock();
    std::int64_t nowMs() const override;
    void sleepFor(std::int64_t ms) override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
