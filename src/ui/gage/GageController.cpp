/*
 * Moves a shown number to a target, at once or through a tween. reset stores the target and
 * cancels the old tween; a new tween then writes showingValue on each step, updateStep announces
 * it, and COMPLETE follows at the end. The generation number and the lifetime token tie each
 * callback to the reset that made it.
 */
#include "ui/gage/GageController.h"

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

GageController::GageController(std::int64_t currentValue)
    : showingValue(static_cast<double>(currentValue)), currentValue_(static_cast<double>(currentValue)) {}

GageController::~GageController() { cancelTween(); }

void GageController::reset(double newValue, double tweenDuration) {
    currentValue_ = newValue;
    // Cancelled before the equality test, so a running tween stops even when the shown value
    // already matches the target.
    cancelTween();
    if (currentValue_ == showingValue) return;
    if (tweenDuration <= 0) {
        arrive();
        return;
    }
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("gauge controller shows its new value at once: there is no juggler to tween on");
        arrive();
        return;
    }
    platform::Scheduler& juggler = SuperManager::gameFrame().juggler();
    const std::uint64_t generation = generation_;
    const std::weak_ptr<const bool> token = lifetime_;
    // Each callback first makes sure that the controller still exists and that no later reset took over.
    auto current = [this, token, generation] { return !isGone(token) && generation_ == generation; };
    platform::TweenOptions options;
    options.onUpdate = [this, current] {
        if (current()) updateStep();
    };
    options.onComplete = [this, current] {
        if (!current()) return;
        // Cleared before the announcement: a listener may call reset from it, and the id of the
        // tween started there must survive.
        tweenId_ = 0;
        dispatchEventWith(COMPLETE);
    };
    tweenId_ = juggler.tween(
        [this, current](double value) {
            if (current()) showingValue = value;
        },
        showingValue, currentValue_, tweenDuration, std::move(options));
    tweenScheduler_ = &juggler;
}

void GageController::updateStep() { dispatchEventWith(UPDATE); }

void GageController::cancelTween() {
    ++generation_;
    if (tweenId_ == 0) return;
    // An id means something only to the scheduler that issued it, so it is not passed to a
    // different frame's juggler.
    if (SuperManager::hasGameFrame() && &SuperManager::gameFrame().juggler() == tweenScheduler_) {
        SuperManager::gameFrame().juggler().removeByID(tweenId_);
    }
    tweenId_ = 0;
    tweenScheduler_ = nullptr;
}

void GageController::arrive() {
    showingValue = currentValue_;
    dispatchEventWith(COMPLETE);
}

}  // namespace orvo
