/*
 * Counts scheduler ticks from begin() and runs the callback on the last one; cancel() removes the
 * timer but leaves fired() as it was.
 */
#include "toolkit/display/LongPress.h"

namespace orvo {

LongPress::LongPress(platform::Scheduler& juggler, bool developerRun, std::function<void()> onLongPress)
    : juggler_(juggler), ticksNeeded_(developerRun ? DEVELOPER_TICKS : TICKS), onLongPress_(std::move(onLongPress)) {}

LongPress::~LongPress() { cancel(); }

void LongPress::begin() {
    cancel();
    ticks_ = 0;
    fired_ = false;
    timer_ = juggler_.repeatCall([this] { tick(); }, TICK_SECONDS, ticksNeeded_);
}

void LongPress::cancel() {
    if (timer_ != 0) juggler_.removeByID(timer_);
    timer_ = 0;
}

void LongPress::tick() {
    if (++ticks_ < ticksNeeded_) return;
    // Cleared before the callback, so a begin() made there starts a timer whose id is kept.
    timer_ = 0;
    fired_ = true;
    if (onLongPress_) onLongPress_();
}

}  // namespace orvo
