/*
 * Checks the easing curves first and then the scheduler that plays tweens and delayed or repeated
 * calls. Nothing happens by itself: a test schedules entries, moves time with advanceTime, and
 * looks at the sprite's values, the callback counters and the scheduler's size. Many step lengths
 * are binary fractions such as 1/32 or 0.125, so that their sums are exact and a deadline is met
 * in a known frame. The later tests change the scheduler or the target from inside callbacks,
 * while a pass is still under way.
 */
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Scheduler;
using platform::TweenOptions;
using platform::Transitions;

// A tween target reduced to a map of named numbers. Reading or writing an unknown name reports
// failure and never creates an entry, so a test can tell a skipped property from one set to zero.
class Sprite : public platform::Tweenable {
public:
    // std::less<> lets find take a string_view directly; with the default comparator the lookups
    // below would not compile.
    std::map<std::string, double, std::less<>> values{{"x", 0.0}, {"y", 0.0}, {"alpha", 1.0}};
    // Counts successful writes, which also reveals a write that leaves the value unchanged.
    int writes = 0;

    std::optional<double> tweenProperty(std::string_view name) const override {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        auto found = values.find(name);
        if (found == values.end()) return false;
        found->second = value;
        ++writes;
        return true;
    }
    double x() const { return values.at("x"); }
};

TweenOptions withTransition(const std::string& name) {
    TweenOptions options;
    options.transition = name;
    return options;
}

// These names feed both the endpoint test and the test for landing on the end value; a curve left
// out here is covered by neither.
const std::vector<std::string> kAllTransitions{"linear",        "easeIn",        "easeOut",
                                               "easeInOut",     "easeInBack",    "easeOutBack",
                                               "easeInOutBack", "easeOutBounce", "easeOutElastic"};

TEST(TransitionsTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& name : kAllTransitions) {
        auto curve = Transitions::find(name);
        // Has to be an ASSERT, because the next lines call the curve and a null one must end the
        // test first.
        ASSERT_NE(curve, nullptr) << name;
        EXPECT_NEAR(curve(0.0), 0.0, 1e-9) << name;
        EXPECT_NEAR(curve(1.0), 1.0, 1e-9) << name;
    }
    EXPECT_EQ(Transitions::find("easeSideways"), nullptr);
}

TEST(TransitionsTest, CurvesHaveTheirShapeInBetween) {
    struct Case {
        const char* name;
        double progress;
        double expected;
    };
    // The cubic curves can be checked by hand: easeIn gives 0.5^3 = 0.125 and easeOut gives 1 -
    // 0.5^3 = 0.875. easeInOut plays a half-size easeIn and then its mirror, so 0.25 gives 0.5^3 /
    // 2 = 0.0625 and 0.75 gives 1 - 0.0625. easeInBack dips below zero before it rises, and
    // easeOutBack mirrors that by the same amount above one.
    const Case cases[] = {
        {"linear", 0.3, 0.3},           {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.75, 0.9375},    {"easeInBack", 0.5, -0.0876975},
        {"easeOutBack", 0.5, 1.0876975}, {"easeOutBounce", 0.5, 0.765625},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Transitions::find(c.name)(c.progress), c.expected, 1e-6) << c.name << " at " << c.progress;
    }
    EXPECT_GT(Transitions::find("easeOutElastic")(0.1), 1.0);  // overshoots early
}

TEST(SchedulerTest, EachTransitionTakesItsDurationAndLandsExactlyOnTheEndValue) {
    for (const auto& name : kAllTransitions) {
        Scheduler scheduler;
        auto sprite = std::make_shared<Sprite>();
        // Neither 0.1 nor 0.3 has an exact binary form, so an end value computed as start plus
        // distance could be off in the last digit. The exact comparison below leaves no room for
        // that.
        sprite->values["x"] = 0.1;
        int completed = 0;
        TweenOptions options = withTransition(name);
        options.onComplete = [&] { ++completed; };
        scheduler.tween(sprite, 0.25, {{"x", 0.3}, {"alpha", 0.0}}, options);

        // Seven steps make 0.21875 s and the eighth makes exactly 0.25 s, so a curve that ends a
        // frame early or late is caught without any doubt from rounding.
        for (int frame = 0; frame < 7; ++frame) scheduler.advanceTime(1.0 / 32);
        EXPECT_EQ(completed, 0) << name << " finished early";
        scheduler.advanceTime(1.0 / 32);
        EXPECT_EQ(completed, 1) << name;
        EXPECT_EQ(sprite->x(), 0.3) << name;  // exact, not merely near
        EXPECT_EQ(sprite->values["alpha"], 0.0) << name;
        // A finished tween leaves the scheduler in the same pass that completes it.
        EXPECT_EQ(scheduler.size(), 0u) << name;
    }
}

TEST(SchedulerTest, UnknownTransitionRunsLinear) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    scheduler.tween(sprite, 1.0, {{"x", 10.0}}, withTransition("wobble"));
    scheduler.advanceTime(0.5);
    // Half way along a straight line; the cubic easeIn, for instance, would give 1.25 here.
    EXPECT_DOUBLE_EQ(sprite->x(), 5.0);
}

TEST(SchedulerTest, DelayHoldsTheStartAndStartValuesAreTakenWhenTheTweenStarts) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    int started = 0;
    TweenOptions options;
    options.delaySeconds = 0.5;
    options.onStart = [&] { ++started; };
    scheduler.tween(sprite, 1.0, {{"x", 100.0}}, options);

    scheduler.advanceTime(0.4);
    EXPECT_EQ(started, 0);
    // Not even the start value is written while the delay runs, so others may still move the
    // sprite.
    EXPECT_EQ(sprite->writes, 0);
    sprite->values["x"] = 50.0;  // moved by someone else while the tween waits
    scheduler.advanceTime(0.6);  // 0.1 s of delay left, then 0.5 s of tweening
    EXPECT_EQ(started, 1);
    // 50 + (100 - 50) * 0.5 = 75. Had the start value been read when the tween was added, it would
    // be 0 and the result 50.
    EXPECT_DOUBLE_EQ(sprite->x(), 75.0);
}

TEST(SchedulerTest, RepeatWithReversePlaysBackAndForthAndCompletesOnce) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    int completed = 0;
    TweenOptions options;
    // Three cycles, forward, back and forward again, so an odd count finishes on the end value.
    options.repeatCount = 3;
    options.reverse = true;
    options.onComplete = [&] { ++completed; };
    scheduler.tween(sprite, 1.0, {{"x", 10.0}}, options);

    scheduler.advanceTime(1.0);
    EXPECT_EQ(sprite->x(), 10.0);
    scheduler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(sprite->x(), 7.5);  // second cycle runs backwards
    scheduler.advanceTime(0.75);
    EXPECT_EQ(sprite->x(), 0.0);
    // The end of a cycle is not the end of the tween: two have passed and onComplete is still
    // silent.
    EXPECT_EQ(completed, 0);
    scheduler.advanceTime(1.5);  // the overshoot past the last cycle is not played
    EXPECT_EQ(sprite->x(), 10.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scheduler.containsTweens(sprite));
}

TEST(SchedulerTest, EndlessRepeatSurvivesAVeryLateFrame) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    TweenOptions options;
    // A count of zero means that the tween repeats without end.
    options.repeatCount = 0;
    scheduler.tween(sprite, 0.01, {{"x", 1.0}}, options);
    scheduler.advanceTime(1000.005);  // a hundred thousand cycles in one frame
    // 1000.005 s over cycles of 0.01 s leaves half a cycle, so x is 0.5. The small remainder of a
    // large number carries rounding error, hence the tolerance.
    EXPECT_NEAR(sprite->x(), 0.5, 1e-6);
    EXPECT_TRUE(scheduler.containsTweens(sprite));
}

TEST(SchedulerTest, DroppedTargetIsNeitherTouchedNorCalledBack) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    int callbacks = 0;
    TweenOptions options;
    // Both callbacks share one counter. After half the duration it stands at 1, which is the
    // update alone.
    options.onUpdate = options.onComplete = [&] { ++callbacks; };
    scheduler.tween(sprite, 1.0, {{"x", 1.0}}, options);
    scheduler.advanceTime(0.5);
    EXPECT_EQ(callbacks, 1);

    // Kept as a key for the lookup and never dereferenced, since the sprite is freed on the next
    // line. That it is freed at all shows that a tween does not keep its target alive.
    const platform::Tweenable* gone = sprite.get();
    sprite.reset();
    EXPECT_FALSE(scheduler.containsTweens(gone));
    // The dead tween is no longer counted, even before another pass has run.
    EXPECT_EQ(scheduler.size(), 0u);
    scheduler.advanceTime(1.0);  // the sanitizer build catches any access to the freed sprite
    EXPECT_EQ(callbacks, 1);
}

TEST(SchedulerTest, TargetReleasedByItsOwnLastUpdateGetsNoCompletion) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    int completed = 0;
    TweenOptions options;
    // Drops the only owner in the final frame, so the sprite dies after its last update and before
    // the completion would be due.
    options.onUpdate = [&] { sprite.reset(); };
    options.onComplete = [&] { ++completed; };
    scheduler.tween(sprite, 0.5, {{"x", 1.0}}, options);
    scheduler.advanceTime(0.5);
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scheduler.size(), 0u);
}

TEST(SchedulerTest, SeveralTweensPerTargetAndRemovalByTarget) {
    Scheduler scheduler;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    scheduler.tween(a, 1.0, {{"x", 10.0}});
    // A second tween on the same target runs beside the first and does not replace it.
    scheduler.tween(a, 1.0, {{"y", 20.0}});
    scheduler.tween(b, 1.0, {{"x", 30.0}});
    scheduler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a->x(), 5.0);
    EXPECT_DOUBLE_EQ(a->values["y"], 10.0);

    // Removes both tweens of this target and leaves its values where they are, with no jump to the
    // end; the other sprite carries on to 30.
    scheduler.removeTweens(a);
    EXPECT_FALSE(scheduler.containsTweens(a));
    EXPECT_TRUE(scheduler.containsTweens(b));
    scheduler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a->x(), 5.0);
    EXPECT_EQ(b->x(), 30.0);
}

TEST(SchedulerTest, MissingPropertyIsLeftOutAndTheOthersStillMove) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    // The unknown property comes first in the list, so skipping it must not cut off the one after
    // it.
    scheduler.tween(sprite, 1.0, {{"rotation", 3.0}, {"x", 2.0}});
    scheduler.advanceTime(1.0);
    EXPECT_EQ(sprite->x(), 2.0);
    EXPECT_EQ(sprite->values.count("rotation"), 0u);
}

TEST(SchedulerTest, SetterTweenReceivesEasedValues) {
    Scheduler scheduler;
    std::vector<double> seen;
    scheduler.tween([&](double v) { seen.push_back(v); }, 100.0, 200.0, 0.5, withTransition("easeIn"));
    for (int i = 0; i < 4; ++i) scheduler.advanceTime(0.125);
    // One call of the setter per pass; the last of them delivers the end value exactly.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[1], 112.5, 1e-9);  // 100 + 100 * 0.5^3
    EXPECT_EQ(seen.back(), 200.0);
}

TEST(SchedulerTest, DelayedAndRepeatedCallsFireTheRightNumberOfTimes) {
    Scheduler scheduler;
    int delayed = 0, repeated = 0, endless = 0;
    const auto delayedId = scheduler.delayCall([&] { ++delayed; }, 0.5);
    const auto repeatedId = scheduler.repeatCall([&] { ++repeated; }, 0.125, 3);
    // Without a count the call repeats until it is removed.
    const auto endlessId = scheduler.repeatCall([&] { ++endless; }, 0.125);
    EXPECT_NE(delayedId, 0u);
    EXPECT_NE(delayedId, repeatedId);

    scheduler.advanceTime(0.4375);  // a late frame: three beats of the repeated calls at once
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(endless, 3);
    // Brings the total to 0.5 s, where the delayed call and the fourth endless beat fall together;
    // the limited call used up its three beats at 0.375 s.
    scheduler.advanceTime(0.0625);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(endless, 4);
    EXPECT_FALSE(scheduler.contains(delayedId));
    EXPECT_FALSE(scheduler.contains(repeatedId));

    EXPECT_TRUE(scheduler.removeByID(endlessId));
    // The result tells whether an entry was really removed, so a second removal reports false.
    EXPECT_FALSE(scheduler.removeByID(endlessId));
    scheduler.advanceTime(1.0);
    EXPECT_EQ(endless, 4);
    EXPECT_EQ(scheduler.size(), 0u);
}

TEST(SchedulerTest, RemovalFromInsideCallbacksIsSafe) {
    Scheduler scheduler;
    auto sprite = std::make_shared<Sprite>();
    // The callback reads both ids by reference. They are filled in after scheduling, which is
    // early enough because the callback first runs inside advanceTime.
    platform::ScheduleId self = 0, other = 0;
    int selfUpdates = 0, otherCalls = 0, completions = 0;

    TweenOptions removesItself;
    removesItself.onUpdate = [&] {
        ++selfUpdates;
        scheduler.removeByID(self);
        scheduler.removeByID(other);
    };
    removesItself.onComplete = [&] { ++completions; };
    self = scheduler.tween(sprite, 1.0, {{"x", 1.0}}, removesItself);
    other = scheduler.delayCall([&] { ++otherCalls; }, 0.0);  // due in the same frame, after self

    scheduler.advanceTime(0.1);
    // Long enough to finish the tween had it survived its own removal, so the completion count of
    // zero means something.
    scheduler.advanceTime(1.0);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(scheduler.size(), 0u);
}

TEST(SchedulerTest, PurgeAndAddingFromInsideACall) {
    Scheduler scheduler;
    int later = 0, added = 0;
    scheduler.delayCall(
        [&] {
            // Clears the second call as well, although it is due in this very pass, while the call
            // added afterwards must outlive the purge.
            scheduler.purge();
            scheduler.delayCall([&] { ++added; }, 0.0);  // added during the pass: runs next frame
        },
        0.1);
    scheduler.delayCall([&] { ++later; }, 0.1);
    scheduler.advanceTime(0.1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(added, 0);
    // A pass of zero length is enough to run a call whose delay is zero.
    scheduler.advanceTime(0.0);
    EXPECT_EQ(added, 1);
}

TEST(SchedulerTest, ThrowingCallbackDoesNotStopTheRestOfThePass) {
    Scheduler scheduler;
    int ran = 0;
    scheduler.delayCall([] { throw std::runtime_error("broken callback"); }, 0.1);
    scheduler.delayCall([&] { ++ran; }, 0.1);
    // The exception leaves advanceTime only after the other due entries have run, so the second
    // call is already counted. The throwing entry is gone too and will not throw again.
    EXPECT_THROW(scheduler.advanceTime(0.1), std::runtime_error);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(scheduler.size(), 0u);
    scheduler.delayCall([&] { ++ran; }, 0.0);  // the scheduler still works afterwards
    scheduler.advanceTime(0.0);
    EXPECT_EQ(ran, 2);
}

}  // namespace
