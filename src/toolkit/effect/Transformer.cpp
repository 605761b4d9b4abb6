/*
 * Runs pulses and blinks as pairs of tweens, one away from the starting value and a delayed one
 * back, whose completion either stops the effect or schedules the next blink. The ids of scheduled
 * work are kept in one list, so a restart, stop() or the object leaving the stage can cancel it.
 * The callbacks own the Transformer, while the Transformer holds its object only weakly.
 */
#include "toolkit/effect/Transformer.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

std::shared_ptr<Transformer> Transformer::make(const std::shared_ptr<platform::DisplayObject>& dispObj) {
    // The constructor is private, which rules out make_shared; shared ownership is needed because
    // the effects call shared_from_this().
    return std::shared_ptr<Transformer>(new Transformer(dispObj));
}

Transformer::Transformer(const std::shared_ptr<platform::DisplayObject>& dispObj)
    : dispObj_(dispObj), originScale_(dispObj ? dispObj->scale() : 1) {}

Transformer::~Transformer() { unwatchStage(); }

std::shared_ptr<Transformer> Transformer::yoyo(const std::shared_ptr<platform::DisplayObject>& dispObj,
                                               double duration) {
    if (!dispObj) return nullptr;
    if (auto* scheduler = SuperManager::hasGameFrame() ? &SuperManager::gameFrame().juggler() : nullptr)
        scheduler->removeTweens(dispObj);
    // The scale is reset before make() records it as the origin. Otherwise a pulse started while
    // another was at 1.03 would settle at 1.03, and repeated pulses could make the object creep
    // larger.
    dispObj->setScale(1);
    auto transformer = make(dispObj);
    transformer->yoyo(duration);
    return transformer;
}

std::shared_ptr<Transformer> Transformer::blink(const std::shared_ptr<platform::DisplayObject>& dispObj,
                                                int totalCount, double duration, double nextDelay) {
    if (!dispObj) return nullptr;
    auto transformer = make(dispObj);
    transformer->blink(1, duration, nextDelay, totalCount);
    return transformer;
}

platform::Scheduler* Transformer::juggler() const {
    if (!SuperManager::hasGameFrame()) {
        platform::logWarning("pulse or blink skipped: no game frame");
        return nullptr;
    }
    return &SuperManager::gameFrame().juggler();
}

void Transformer::yoyo(double duration) {
    auto object = dispObj_.lock();
    platform::Scheduler* scheduler = juggler();
    if (!object || !scheduler) return;
    cancelScheduled();
    const double swollen = originScale_ * kPulseScale;
    scheduled_.push_back(scheduler->tween(object, duration, {{"scaleX", swollen}, {"scaleY", swollen}}));
    platform::TweenOptions back;
    // The way back starts when the way out ends: with a duration of 0.05 the object swells until
    // 0.05 s and is back at 0.1 s.
    back.delaySeconds = duration;
    // The scheduled callback is what keeps the Transformer alive until its pulse is over.
    back.onComplete = [self = shared_from_this()] { self->stop(); };
    scheduled_.push_back(
        scheduler->tween(object, duration, {{"scaleX", originScale_}, {"scaleY", originScale_}}, std::move(back)));
    watchStage();
}

void Transformer::blink(double fromAlpha, double duration, double nextDelay, int totalCount) {
    cancelScheduled();
    fromAlpha_ = fromAlpha;
    duration_ = duration;
    nextDelay_ = nextDelay;
    totalCount_ = totalCount;
    blinkCount_ = 0;
    runBlink();
}

void Transformer::runBlink() {
    auto object = dispObj_.lock();
    platform::Scheduler* scheduler = juggler();
    if (!object || !scheduler) return;
    scheduled_.clear();
    // Counted at the start of a blink, so a total of 3 stops after the third, and a total of 0
    // still shows one.
    ++blinkCount_;
    object->setAlpha(fromAlpha_);
    const double toAlpha = fromAlpha_ == 0 ? 1 : 0;
    // With a duration of 0.3 the first fade takes 0.27 s and holds until 0.3 s. The fade back ends
    // at 0.57 s, and nextDelay counts from there.
    const double fade = duration_ * kBlinkFadeShare;
    scheduled_.push_back(scheduler->tween(object, fade, {{"alpha", toAlpha}}));
    platform::TweenOptions back;
    back.delaySeconds = duration_;
    back.onComplete = [self = shared_from_this()] {
        if (self->blinkCount_ >= self->totalCount_) {
            self->stop();
            return;
        }
        platform::Scheduler* again = self->juggler();
        if (!again) return;
        // Both tweens are over by now, so their ids give way to that of the pending call, which
        // stop() can then cancel.
        self->scheduled_.clear();
        self->scheduled_.push_back(again->delayCall([self] { self->runBlink(); }, self->nextDelay_));
    };
    scheduled_.push_back(scheduler->tween(object, fade, {{"alpha", fromAlpha_}}, std::move(back)));
    watchStage();
}

void Transformer::stop() {
    // Keeps this alive while the scheduler lets go of the callbacks that own it.
    auto self = shared_from_this();
    // Neither scale nor alpha is put back, so an effect stopped midway leaves the object as it is
    // at that moment.
    cancelScheduled();
    unwatchStage();
}

void Transformer::cancelScheduled() {
    const auto ids = std::move(scheduled_);
    scheduled_.clear();
    if (!SuperManager::hasGameFrame()) return;
    platform::Scheduler& scheduler = SuperManager::gameFrame().juggler();
    for (const platform::ScheduleId id : ids) scheduler.removeByID(id);
}

void Transformer::watchStage() {
    auto object = dispObj_.lock();
    // A blink comes through here on every round; the check keeps it to one listener.
    if (!object || stageListener_) return;
    // The weak reference keeps the listener on the object from prolonging the Transformer's life.
    stageListener_ = object->addEventListener("removedFromStage", [weak = weak_from_this()](platform::Event&) {
        if (auto alive = weak.lock()) alive->stop();
    });
}

void Transformer::unwatchStage() {
    if (!stageListener_) return;
    if (auto object = dispObj_.lock()) object->removeEventListener("removedFromStage", stageListener_);
    stageListener_ = 0;
}

}  // namespace orvo
