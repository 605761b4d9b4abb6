/*
 * Keeps tweens and calls as items in one list and moves them all on by the seconds given to
 * advanceTime. Each pass uses up an item's delay first, then hands the rest of the time to
 * advanceTween or advanceCall. Removal only marks an item; dropRemoved erases marked items at once
 * outside a pass and after the loop inside one. This keeps the Item reference held during a
 * callback valid even when that callback removes its own item.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"

namespace platform {

// One struct serves all three kinds. A setter tween keeps its range in a single unnamed property,
// and a call leaves the tween fields at their defaults.
struct Scheduler::Item {
    enum class Kind { PropertyTween, SetterTween, Call };
    struct Property {
        std::string name;
        double start = 0.0;
        double end = 0.0;
    };

    ScheduleId id = 0;
    Kind kind = Kind::Call;
    // Set once and never cleared; the item may stay in the list until the running pass ends.
    bool removed = false;
    double delayLeft = 0.0;
    // Seconds into the current cycle for a tween, or since the last beat for a call.
    double time = 0.0;

    // Tweens.
    std::weak_ptr<Tweenable> target;
    const Tweenable* targetKey = nullptr;  // identity for removeTweens; never dereferenced
    std::function<void(double)> setter;
    std::vector<Property> properties;
    Transitions::Function ease = nullptr;
    double duration = 0.0;
    bool started = false;
    bool reversed = false;
    // Counts skipped cycles as well as played ones.
    int cyclesDone = 0;
    TweenOptions options;

    // Calls.
    std::function<void()> call;
    double interval = 0.0;
    int callRepeatCount = 1;
    int callsDone = 0;

    bool isTween() const { return kind != Kind::Call; }
    // Only property tweens have a target to lose, so the other kinds live until they are marked
    // removed.
    bool isLive() const { return !removed && (kind != Kind::PropertyTween || !target.expired()); }
};

namespace {

// NaN, infinity and negative values all become 0, so later arithmetic sees only finite,
// non-negative times.
double nonNegative(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

// Runs a callback unless it is empty; says whether the item is still wanted afterwards.
bool notify(const std::function<void()>& callback, const bool& removed) {
    // The flag is passed by reference and read after the call, so a removal made by the callback
    // itself is noticed.
    if (callback) callback();
    return !removed;
}

}  // namespace

// Defined here because the vector's unique_ptr needs the complete Item type to destroy its
// elements.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

ScheduleId Scheduler::add(std::unique_ptr<Item> item) {
    item->id = nextId_++;
    // Copied out before the item is moved into the list.
    const ScheduleId id = item->id;
    items_.push_back(std::move(item));
    return id;
}

ScheduleId Scheduler::tween(const std::shared_ptr<Tweenable>& target, double durationSeconds, TweenValues endValues,
                            TweenOptions options) {
    if (!target) {
        logWarning("tween without a target ignored");
        return 0;
    }
    auto item = std::make_unique<Item>();
    item->kind = Item::Kind::PropertyTween;
    item->target = target;
    item->targetKey = target.get();
    // The start value of 0 is a placeholder; startTween reads the real one once the delay is over.
    for (auto& [name, end] : endValues) item->properties.push_back({std::move(name), 0.0, end});
    // The transition name and the delay must be read before options is moved into the item.
    item->ease = Transitions::findOrLinear(options.transition);
    item->duration = nonNegative(durationSeconds);
    item->delayLeft = nonNegative(options.delaySeconds);
    item->options = std::move(options);
    return add(std::move(item));
}

ScheduleId Scheduler::tween(std::function<void(double)> setter, double from, double to, double durationSeconds,
                            TweenOptions options) {
    if (!setter) {
        logWarning("tween without a setter ignored");
        return 0;
    }
    auto item = std::make_unique<Item>();
    item->kind = Item::Kind::SetterTween;
    item->setter = std::move(setter);
    item->properties.push_back({std::string(), from, to});
    item->ease = Transitions::findOrLinear(options.transition);
    item->duration = nonNegative(durationSeconds);
    item->delayLeft = nonNegative(options.delaySeconds);
    item->options = std::move(options);
    return add(std::move(item));
}

ScheduleId Scheduler::delayCall(std::function<void()> call, double delaySeconds) {
    // A single call is a repeat of one whose interval is the delay, so the waiting happens in
    // advanceCall and delayLeft stays 0.
    return repeatCall(std::move(call), delaySeconds, 1);
}

ScheduleId Scheduler::repeatCall(std::function<void()> call, double intervalSeconds, int repeatCount) {
    if (!call) {
        logWarning("scheduled call without a function ignored");
        return 0;
    }
    auto item = std::make_unique<Item>();
    item->kind = Item::Kind::Call;
    item->call = std::move(call);
    item->interval = nonNegative(intervalSeconds);
    // A negative count becomes 0 and so repeats until removed.
    item->callRepeatCount = std::max(repeatCount, 0);
    return add(std::move(item));
}

bool Scheduler::removeByID(ScheduleId id) {
    for (auto& item : items_) {
        if (item->id == id && !item->removed) {
            item->removed = true;
            // This may destroy the item and shift the list, so the loop must not go on after it.
            dropRemoved();
            return true;
        }
    }
    return false;
}

void Scheduler::removeTweens(const Tweenable* target) {
    if (!target) return;
    for (auto& item : items_) {
        // Comparing the stored address needs no lock, so this also works when the target has
        // already expired.
        if (item->kind == Item::Kind::PropertyTween && item->targetKey == target) item->removed = true;
    }
    dropRemoved();
}

bool Scheduler::containsTweens(const Tweenable* target) const {
    if (!target) return false;
    return std::any_of(items_.begin(), items_.end(), [target](const auto& item) {
        // The isLive test rules out an expired target whose item is still listed, even if a new
        // object now has the same address.
        return item->kind == Item::Kind::PropertyTween && item->targetKey == target && item->isLive();
    });
}

bool Scheduler::contains(ScheduleId id) const {
    return std::any_of(items_.begin(), items_.end(),
                       [id](const auto& item) { return item->id == id && item->isLive(); });
}

void Scheduler::purge() {
    for (auto& item : items_) item->removed = true;
    dropRemoved();
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->isLive(); }));
}

void Scheduler::dropRemoved() {
    // During a pass the items stay where they are; the pass drops them when it ends.
    if (advancing_) return;
    std::erase_if(items_, [](const auto& item) { return item->removed; });
}

void Scheduler::advanceTime(double seconds) {
    if (advancing_) {
        logWarning("scheduler advanced from inside its own callback; ignored");
        return;
    }
    // A bad time turns into a pass of zero seconds, in which calls with a zero interval still
    // fire.
    seconds = nonNegative(seconds);
    advancing_ = true;
    std::exception_ptr firstError;
    // Items added by callbacks land behind `count` and wait for the next pass. Items are reached
    // by index and owned through unique_ptr, so growth of the vector never moves an item.
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Item& item = *items_[i];
        if (item.removed) continue;
        try {
            advanceItem(item, seconds);
        } catch (...) {
            // Catching everything here also makes sure that advancing_ is cleared below; otherwise
            // each later pass would be refused.
            if (!firstError) firstError = std::current_exception();
        }
    }
    advancing_ = false;
    dropRemoved();
    if (firstError) std::rethrow_exception(firstError);
}

void Scheduler::advanceItem(Item& item, double seconds) {
    if (item.delayLeft > 0.0) {
        if (seconds < item.delayLeft) {
            item.delayLeft -= seconds;
            return;
        }
        // Time beyond the delay is not lost: with 0.3 s left and a 0.5 s frame, the item starts
        // with 0.2 s already passed.
        seconds -= item.delayLeft;
        item.delayLeft = 0.0;
    }
    if (item.isTween()) {
        advanceTween(item, seconds);
    } else {
        advanceCall(item, seconds);
    }
}

bool Scheduler::startTween(Item& item) {
    // Set before any outside code runs, so a throwing onStart is not called a second time.
    item.started = true;
    if (item.kind == Item::Kind::PropertyTween) {
        const std::shared_ptr<Tweenable> target = item.target.lock();
        // The predicate does two jobs: it stores the current value as the start of each known
        // property and erases the unknown ones. The lock succeeds because advanceTween has just
        // checked the target.
        std::erase_if(item.properties, [&](Item::Property& property) {
            const std::optional<double> value = target->tweenProperty(property.name);
            if (!value) logWarning("tween target has no property \"" + property.name + "\"");
            property.start = value.value_or(0.0);
            return !value;
        });
    }
    return notify(item.options.onStart, item.removed);
}

void Scheduler::applyProgress(Item& item, double progress) {
    const bool atEnd = progress >= 1.0;
    // A reversed cycle walks the same curve backwards. From 0 to 10 with easeIn, progress 0.5
    // gives 0.125 and so 1.25 in either direction, while progress 0.25 reversed evaluates the
    // curve at 0.75.
    const double eased = item.ease(item.reversed ? 1.0 - progress : progress);
    auto valueOf = [&](const Item::Property& property) {
        // The last frame lands exactly on the end point, whatever rounding the curve did.
        if (atEnd) return item.reversed ? property.start : property.end;
        return property.start + (property.end - property.start) * eased;
    };
    if (item.kind == Item::Kind::SetterTween) {
        item.setter(valueOf(item.properties.front()));
        return;
    }
    // The strong reference keeps the target alive until all its properties are set, even if a
    // setter drops the last outside owner.
    const std::shared_ptr<Tweenable> target = item.target.lock();
    if (!target) return;
    for (const auto& property : item.properties) target->setTweenProperty(property.name, valueOf(property));
}

void Scheduler::advanceTween(Item& item, double seconds) {
    if (item.kind == Item::Kind::PropertyTween && item.target.expired()) {
        item.removed = true;
        return;
    }
    // False means that onStart removed the tween, so no value may be applied.
    if (!item.started && !startTween(item)) return;

    const int repeatCount = std::max(item.options.repeatCount, 0);
    for (;;) {
        item.time += seconds;
        // A zero duration counts as finished at once, which also avoids dividing by zero.
        const double progress = item.duration > 0.0 ? std::min(item.time / item.duration, 1.0) : 1.0;
        applyProgress(item, progress);
        // A tween removed by onUpdate stops here and never reaches onComplete, even on its last
        // frame.
        if (!notify(item.options.onUpdate, item.removed) || progress < 1.0) return;
        if (item.kind == Item::Kind::PropertyTween && item.target.expired()) {
            item.removed = true;  // the update callback let the target go
            return;
        }

        ++item.cyclesDone;
        if (repeatCount > 0 && item.cyclesDone >= repeatCount) {
            // Marked before onComplete runs, so contains is already false inside it and an
            // exception cannot make the tween complete twice.
            item.removed = true;
            notify(item.options.onComplete, item.removed);
            return;
        }
        // The overshoot carries into the next cycle. With zero duration it is 0, so an endless
        // tween plays one cycle per frame and returns before the division below.
        seconds = item.duration > 0.0 ? item.time - item.duration : 0.0;
        item.time = 0.0;
        if (item.options.reverse) item.reversed = !item.reversed;
        if (seconds <= 0.0) return;
        // A very late frame may span many whole cycles: skip them instead of playing each one.
        auto skipped = static_cast<int>(std::floor(seconds / item.duration));
        // Leaves the final cycle for the loop, so the end values are applied and onComplete runs.
        // With 3 repeats, 1 done and 3.5 cycles of time left, only 1 is skipped.
        if (repeatCount > 0) skipped = std::min(skipped, repeatCount - item.cyclesDone - 1);
        if (skipped > 0) {
            item.cyclesDone += skipped;
            seconds -= skipped * item.duration;
            // An odd number of skipped cycles changes direction. For an endless 1 s tween with 3.5
            // s left over, 3 are skipped, the direction flips and the loop plays on from 0.5 s.
            if (item.options.reverse && skipped % 2 == 1) item.reversed = !item.reversed;
        }
    }
}

void Scheduler::advanceCall(Item& item, double seconds) {
    item.time += seconds;
    // Fires every beat that fell due in this frame; a zero interval fires once per frame.
    while (!item.removed && (item.time >= item.interval)) {
        // The beat is paid for before the call, and the remainder stays. With a 0.25 s interval
        // and 0.6 s gathered, two beats fire and about 0.1 s is kept.
        item.time = item.interval > 0.0 ? item.time - item.interval : 0.0;
        ++item.callsDone;
        const bool last = item.callRepeatCount > 0 && item.callsDone >= item.callRepeatCount;
        // Marked before the call, so a last call that throws is not repeated.
        if (last) item.removed = true;
        item.call();
        if (last || item.interval <= 0.0) return;
    }
}

}  // namespace platform
