#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

namespace orvo {

// Small per-object pulses and blinks on the frame's scheduler. A Transformer keeps itself alive only
// while its tweens or its next blink are scheduled, and watches its object leaving the stage only as
// long: leaving stops everything at once, and pulsing an object every second leaves no watches behind.
class Transformer : public std::enable_shared_from_this<Transformer> {
public:
    static constexpr int kForever = INT_MAX;
    static constexpr double kPulseScale = 1.05;
    // Each half of a blink fades in this share of its duration, then holds.
    static constexpr double kBlinkFadeShare = 0.9;

    // One pulse from unit scale: the object's tweens are removed and its scale set to 1 first.
    static std::shared_ptr<Transformer> yoyo(const std::shared_ptr<platform::DisplayObject>& dispObj,
                                             double duration = 0.05);
    // Blinking from alpha 1, every blink duration long with nextDelay between blinks.
    static std::shared_ptr<Transformer> blink(const std::shared_ptr<platform::DisplayObject>& dispObj,
                                              int totalCount = kForever, double duration = 0.3, double nextDelay = 0.3);
    // The origin scale is the object's scale now.
    static std::shared_ptr<Transformer> make(const std::shared_ptr<platform::DisplayObject>& dispObj);

    ~Transformer();
    Transformer(const Transformer&) = delete;
    Transformer& operator=(const Transformer&) = delete;

    // To 1.05 x the origin scale in duration seconds, then back in as long.
    void yoyo(double duration = 0.05);
    // From fromAlpha to the other end (1 for 0, else 0) and back, then again after nextDelay until
    // totalCount blinks have run.
    void blink(double fromAlpha = 0, double duration = 0.5, double nextDelay = 0, int totalCount = kForever);
    // Removes its tweens and a pending next blink and ends its watch on the object.
    void stop();

    bool isRunning() const { return !scheduled_.empty(); }
    double originScale() const { return originScale_; }
    int blinkCount() const { return blinkCount_; }
    int totalCount() const { return totalCount_; }

private:
    explicit Transformer(const std::shared_ptr<platform::DisplayObject>& dispObj);
    void runBlink();
    // A pulse or blink started anew replaces the one still running.
    void cancelScheduled();
    void watchStage();
    void unwatchStage();
    platform::Scheduler* juggler() const;

    std::weak_ptr<platform::DisplayObject> dispObj_;
    double originScale_;
    int totalCount_ = kForever;
    int blinkCount_ = 0;
    double fromAlpha_ = 0;
    double duration_ = 0;
    double nextDelay_ = 0;
    std::vector<platform::ScheduleId> scheduled_;
    platform::ListenerId stageListener_ = 0;
};

}  // namespace orvo
