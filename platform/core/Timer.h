#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {

class AppRuntime;

// A repeating timer on the runtime's clock. Each interval it dispatches "timer"; after the last
// beat of a limited run it also dispatches "timerComplete". The main loop fires due timers once per
// frame, and a late frame fires every beat that fell due, so a 1000 ms heartbeat never loses beats.
class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    // repeatCount 0 runs for ever. Intervals below 1 ms are raised to 1 ms, so a frame always ends.
    Timer(std::int64_t intervalMs, int repeatCount = 0);
    Timer(std::int64_t intervalMs, int repeatCount, AppRuntime& runtime);
    ~Timer() override;

    // Starts counting a full interval from now; nothing happens when already running or when the
    // repeat count is used up (reset first).
    void start();
    void stop();
    // Stops and sets the count back to zero.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    std::int64_t intervalMs() const { return intervalMs_; }
    // Running time at which the next beat falls due; meaningful while running.
    std::int64_t nextDueMs() const { return nextDueMs_; }

private:
    friend class AppRuntime;
    // Runs one beat; the runtime calls it for the earliest due timer until none is due.
    void fireOnce();
    // The runtime is going away before this timer.
    void detachFromRuntime();

    AppRuntime* runtime_;
    std::int64_t intervalMs_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    std::int64_t nextDueMs_ = 0;
    // Cleared by the destructor, so a beat can tell that a listener destroyed the timer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
