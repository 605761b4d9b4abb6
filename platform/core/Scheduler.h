#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Animatable.h"
#include "platform/core/Transitions.h"
#include "platform/core/Tweenable.h"

namespace platform {

using ScheduleId = std::uint64_t;  // 0 never names anything

using TweenValues = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    std::string transition = std::string(Transitions::LINEAR);
    double delaySeconds = 0.0;
    // Cycles to play; 0 repeats until removed.
    int repeatCount = 1;
    // Every second cycle plays backwards (from the end values back to the start values).
    bool reverse = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// The one animation scheduler: tweens of numeric properties, delayed calls and repeated calls, all
// advanced by the frame's passed time. Targets are held weakly: a tween whose target is gone is
// dropped without touching it or calling its callbacks. Anything may be added or removed from
// inside a callback; work added during a frame starts in the next one.
class Scheduler : public Animatable {
public:
    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Moves the named properties of target from their values when the tween starts (after its
    // delay) to the given end values over durationSeconds. The last frame sets the end values
    // exactly. Properties the target does not have are logged and left out.
    ScheduleId tween(const std::shared_ptr<Tweenable>& target, double durationSeconds, TweenValues endValues,
                     TweenOptions options = {});
    // The same for a value that is not a property: setter receives each eased value from..to.
    ScheduleId tween(std::function<void(double)> setter, double from, double to, double durationSeconds,
                     TweenOptions options = {});
    // Calls once after delaySeconds.
    ScheduleId delayCall(std::function<void()> call, double delaySeconds);
    // Calls every intervalSeconds, repeatCount times (0: until removed).
    ScheduleId repeatCall(std::function<void()> call, double intervalSeconds, int repeatCount = 0);

    bool removeByID(ScheduleId id);
    void removeTweens(const Tweenable* target);
    void removeTweens(const std::shared_ptr<Tweenable>& target) { removeTweens(target.get()); }
    bool containsTweens(const Tweenable* target) const;
    bool containsTweens(const std::shared_ptr<Tweenable>& target) const { return containsTweens(target.get()); }
    bool contains(ScheduleId id) const;
    // Removes everything.
    void purge();
    // Tweens and calls not yet finished or removed.
    std::size_t size() const;

    // If callbacks throw, the pass still advances every other item; the first error is rethrown
    // afterwards for the main loop's error hook.
    void advanceTime(double seconds) override;

private:
    struct Item;
    ScheduleId add(std::unique_ptr<Item> item);
    void advanceItem(Item& item, double seconds);
    void advanceTween(Item& item, double seconds);
    void advanceCall(Item& item, double seconds);
    bool startTween(Item& item);
    void applyProgress(Item& item, double progress);
    void dropRemoved();

    std::vector<std::unique_ptr<Item>> items_;
    ScheduleId nextId_ = 1;
    bool advancing_ = false;
};

}  // namespace platform
