/*
 * Counts beats against the runtime's clock. start sets the due time and registers with the
 * runtime, fireOnce plays one beat, and stop or the last beat unregisters.
 */
#include "platform/core/Timer.h"

#include <string>

#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::int64_t saneInterval(std::int64_t intervalMs) {
    if (intervalMs >= 1) return intervalMs;
    logWarning("timer interval " + std::to_string(intervalMs) + " ms raised to 1 ms");
    return 1;
}

}  // namespace

Timer::Timer(std::int64_t intervalMs, int repeatCount) : Timer(intervalMs, repeatCount, AppRuntime::current()) {}

Timer::Timer(std::int64_t intervalMs, int repeatCount, AppRuntime& runtime)
    : runtime_(&runtime), intervalMs_(saneInterval(intervalMs)), repeatCount_(repeatCount < 0 ? 0 : repeatCount) {
    // Attachment lasts for the timer's whole life, while registration covers only the time it
    // runs.
    runtime.attachTimer(this);
}

Timer::~Timer() {
    *alive_ = false;
    // Null once the runtime has detached this timer, so there is nothing left to leave.
    if (!runtime_) return;
    runtime_->unregisterTimer(this);
    runtime_->detachTimer(this);
}

void Timer::start() {
    if (running_ || !runtime_) return;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) return;
    running_ = true;
    nextDueMs_ = runtime_->getTimer() + intervalMs_;
    runtime_->registerTimer(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (runtime_) runtime_->unregisterTimer(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::fireOnce() {
    ++currentCount_;
    // Counting from the due time, not from now, keeps the beats on their grid when frames are late.
    nextDueMs_ += intervalMs_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Stopping before the dispatch lets a listener reset and restart the timer.
    if (last) stop();

    // This copy outlives the timer if a listener destroys it.
    const std::shared_ptr<bool> alive = alive_;
    dispatchEventWith(TIMER);
    if (last && *alive) dispatchEventWith(TIMER_COMPLETE);
}

void Timer::detachFromRuntime() {
    running_ = false;
    runtime_ = nullptr;
}

}  // namespace platform
