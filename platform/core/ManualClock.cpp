/*
 * Holds a running time that never goes back: a negative start becomes 0, non-positive steps change
 * nothing, and set refuses only times before now_.
 */
#include "platform/core/ManualClock.h"

namespace platform {

ManualClock::ManualClock(std::int64_t startMs) : now_(startMs < 0 ? 0 : startMs) {}

std::int64_t ManualClock::nowMs() const { return now_; }

void ManualClock::sleepFor(std::int64_t ms) { advance(ms); }

void ManualClock::advance(std::int64_t ms) {
    if (ms > 0) now_ += ms;
}

bool ManualClock::set(std::int64_t ms) {
    if (ms < now_) return false;
    now_ = ms;
    return true;
}

}  // namespace platform
