/*
 * Repeats a grow-and-shrink tween pair on the installed frame's juggler. start() remembers that
 * juggler and a weak reference to the mark; stop() undoes the pulse through the same juggler, or
 * only clears its own fields once the frame is another one.
 */
#include "ui/gnb/RepeatedPulse.h"

#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

RepeatedPulse::~RepeatedPulse() { stop(); }

platform::Scheduler* RepeatedPulse::scheduler() const {
    if (!scheduler_ || !SuperManager::hasGameFrame()) return nullptr;
    // The remembered pointer is only compared here, not followed, because its juggler may have
    // gone with a replaced frame.
    return &SuperManager::gameFrame().juggler() == scheduler_ ? scheduler_ : nullptr;
}

void RepeatedPulse::start(const std::shared_ptr<platform::DisplayObject>& mark) {
    if (isRunning() || !mark || !SuperManager::hasGameFrame()) return;
    scheduler_ = &SuperManager::gameFrame().juggler();
    mark_ = mark;
    platform::Scheduler* juggler = scheduler_;
    callId_ = juggler->repeatCall(
        [juggler, weakMark = mark_] {
            auto shown = weakMark.lock();
            if (!shown) return;
            juggler->tween(shown, HALF_SECONDS, {{"scale", PEAK_SCALE}});
            platform::TweenOptions back;
            back.delaySeconds = HALF_SECONDS;
            juggler->tween(shown, HALF_SECONDS, {{"scale", 1.0}}, back);
        },
        INTERVAL_SECONDS);
}

void RepeatedPulse::stop() {
    if (!isRunning()) return;
    if (platform::Scheduler* juggler = scheduler()) {
        juggler->removeByID(callId_);
        if (auto mark = mark_.lock()) {
            // Tweens go first; one still running would overwrite the scale set next.
            juggler->removeTweens(mark);
            mark->setScale(1);
        }
    }
    callId_ = 0;
    scheduler_ = nullptr;
    mark_.reset();
}

}  // namespace orvo
