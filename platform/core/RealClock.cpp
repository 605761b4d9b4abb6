/*
 * Measures from the moment of construction; the cast drops part milliseconds, so 1.9 ms reads as
 * 1, and only positive sleeps reach the thread.
 */
#include "platform/core/RealClock.h"

#include <thread>

namespace platform {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::nowMs() const {
    const auto passed = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(passed).count();
}

void RealClock::sleepFor(std::int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
