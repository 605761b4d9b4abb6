/*
 * Drives a Ticker by hand on a manual clock and reads from one shared log what it did. A Probe
 * writes its name there when ticked, and beat() writes a bar before it starts a pass, so an
 * expected list tells ticks made inside add from those made by a pass, and in which order. The
 * later tests compare elapsed, current and calendar time with the clock instead. The initial time
 * is static in Ticker and outlives a test, so the fixture resets it before and after.
 */
#include "app/Ticker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppRuntime.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Timer.h"

namespace {

using orvo::Ticker;

constexpr std::int32_t kOrigin = 1425135600;  // 2015-03-01 00:00 at UTC+9

// Records its name on every tick and may run an extra action (registering or removing others).
class Probe : public orvo::ITickable {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void tick() override {
        log_.push_back(name_);
        // Runs after the name is logged, so whatever the action causes to be logged stands behind
        // this probe's own entry.
        if (onTick) onTick();
    }
    std::function<void()> onTick;

private:
    std::string name_;
    // Held by reference, so the log has to outlive the probe; here it is a member of the fixture.
    std::vector<std::string>& log_;
};

class TickerTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime takes the clock and the ticker takes the
    // runtime.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::AppRuntime> runtime = std::make_shared<platform::AppRuntime>(clock);
    Ticker ticker{runtime};
    std::vector<std::string> log;

    void SetUp() override { Ticker::setInitialTime(0); }
    void TearDown() override { Ticker::setInitialTime(0); }

    std::shared_ptr<Probe> probe(const std::string& name) { return std::make_shared<Probe>(name, log); }
    void beat() {
        log.push_back("|");
        ticker.tick();
    }
};

TEST_F(TickerTest, AddTicksAtOnceUnlessToldNotAndNeverTwice) {
    auto a = probe("a"), b = probe("b");
    ticker.add(a);
    ticker.add(b, false);
    ticker.add(a);  // already there: neither added nor ticked
    beat();
    // The first "a" comes from add itself. The second add of a leaves no trace, and b waits for
    // the pass.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "|", "a", "b"}));
    EXPECT_EQ(ticker.tickables().size(), 2u);
}

TEST_F(TickerTest, RemovedObjectAddedAgainMovesToTheEnd) {
    auto a = probe("a"), b = probe("b");
    ticker.add(a, false);
    ticker.add(b, false);
    ticker.remove(a);
    ticker.remove(a);  // not registered any more: ignored
    EXPECT_EQ(ticker.tickables().size(), 2u);
    // Removing empties the slot but keeps its place, so the next add appends: two slots become
    // three, and b now ticks before a.
    EXPECT_TRUE(ticker.tickables()[0].empty());
    ticker.add(a, false);
    EXPECT_EQ(ticker.tickables().size(), 3u);
    beat();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "b", "a"}));
}

TEST_F(TickerTest, ChangesDuringAPassFollowTheFixedLength) {
    // The pass covers the two slots present at its start. Victim's is emptied before its turn
    // comes, while late and quiet land beyond the end. "late" still shows up in the first pass
    // because add ticks it at once; the second pass reaches both.
    auto first = probe("first"), victim = probe("victim"), late = probe("late"), lateQuiet = probe("quiet");
    bool firstPass = true;
    first->onTick = [&] {
        if (!firstPass) return;
        firstPass = false;
        ticker.remove(victim);
        ticker.add(late);              // ticks at once inside add, then waits for the next pass
        ticker.add(lateQuiet, false);  // first ticked in the next pass
    };
    ticker.add(first, false);
    ticker.add(victim, false);
    beat();
    beat();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "first", "late", "|", "first", "late", "quiet"}));
}

TEST_F(TickerTest, DestroyedObjectLeavesAnEmptySlot) {
    auto a = probe("a"), b = probe("b");
    ticker.add(a, false);
    ticker.add(b, false);
    // This was the only owner: the ticker does not keep its objects alive, and the slot reads as
    // empty without a call to remove.
    a.reset();
    beat();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "b"}));
    EXPECT_TRUE(ticker.tickables()[0].empty());
}

TEST_F(TickerTest, SlotsLeftByFarmsShownOneAfterAnotherAreDroppedOutsideAPass) {
    auto keeper = probe("keeper");
    ticker.add(keeper, false);
    // Twenty farms of 50 views would pile up 1000 slots besides the keeper's if none were dropped.
    // With 50 views and the keeper live, as many empty slots again gives the limit of 102.
    for (int farm = 0; farm < 20; ++farm) {
        std::vector<std::shared_ptr<Probe>> views;
        for (int i = 0; i < 50; ++i) {
            views.push_back(probe("v"));
            ticker.add(views.back(), false);
        }
        for (const auto& view : views) ticker.remove(view);
    }
    EXPECT_LE(ticker.tickables().size(), 102u) << "empty slots never outnumber the live ones for long";
    beat();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "keeper"}));

    // During a pass nothing is dropped: the pass walks the slots it started with by index.
    ticker.remove(keeper);
    std::vector<std::shared_ptr<Probe>> gone;
    for (int i = 0; i < 3; ++i) {
        gone.push_back(probe("gone"));
        ticker.add(gone.back(), false);
    }
    auto adder = probe("adder"), after = probe("after");
    ticker.add(adder, false);
    ticker.add(after, false);
    // Puts empty slots in front of adder and after. If an add in mid-pass dropped them, after
    // would slide to a lower index and the walk could miss it.
    for (const auto& p : gone) ticker.remove(p);
    // Keeps the added probe alive beyond the lambda. It is missing from the expected log because
    // its slot lies past the length fixed at the start of the pass.
    std::vector<std::shared_ptr<Probe>> late;
    adder->onTick = [&] {
        late.push_back(probe("late"));
        ticker.add(late.back(), false);
    };
    log.clear();
    beat();
    EXPECT_EQ(log, (std::vector<std::string>{"|", "adder", "after"}));
}

TEST_F(TickerTest, HeartbeatOnTheFrameLoopTicksOncePerSecondThroughLateFrames) {
    platform::MainLoop loop(*runtime);
    platform::Timer heartbeat(1000, 0, *runtime);
    heartbeat.addEventListener(platform::Timer::TIMER, [this](platform::Event&) { ticker.tick(); });
    int ticks = 0;
    auto counter = probe("c");
    counter->onTick = [&] { ++ticks; };
    ticker.add(counter, false);
    ticker.start();
    heartbeat.start();

    // Beats fall due at 1000 and 2000 ms; the third is still 10 ms away.
    loop.advance(*clock, 2990, 16);
    EXPECT_EQ(ticks, 2);
    // The clock goes from 2990 to 7000 in one frame, so the beats of 3000, 4000, 5000, 6000 and
    // 7000 are all made up: 2 + 5 = 7.
    loop.advance(*clock, 4010, 4010);  // one frame stalled for four seconds
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(ticker.elapsedTime(), 7);
}

TEST_F(TickerTest, ElapsedTimeCountsWholeSecondsFromATruncatedStart) {
    // Both ends are cut to whole seconds before subtracting: 1900 gives 1 and 2100 gives 2, so one
    // second counts as elapsed after only 200 ms.
    clock->set(1900);
    ticker.start(kOrigin);  // start time 1
    EXPECT_EQ(ticker.elapsedTime(), 0);
    clock->set(2100);
    EXPECT_EQ(ticker.elapsedTime(), 1);
    clock->set(2999);
    EXPECT_EQ(ticker.elapsedTime(), 1);
    clock->set(3000);
    EXPECT_EQ(ticker.elapsedTime(), 2);
}

TEST_F(TickerTest, CurrentTimeIsNegativeBeforeTheServerTimeAndFollowsItAfter) {
    ticker.start(kOrigin);
    clock->advance(5000);
    // The result is initial time minus origin plus elapsed seconds; with the initial time still 0
    // that is far below zero.
    EXPECT_EQ(ticker.currentTime(), -kOrigin + 5);
    EXPECT_LT(ticker.currentTime(), 0);

    // Set after start, yet the five elapsed seconds are kept: the new base takes effect on the
    // next reading.
    Ticker::setInitialTime(kOrigin);
    EXPECT_EQ(ticker.currentTime(), 5);
    EXPECT_EQ(ticker.date(), std::chrono::system_clock::time_point{std::chrono::seconds{kOrigin + 5}});

    Ticker::setInitialTime(kOrigin + 86400);  // the server is one day later
    EXPECT_EQ(ticker.currentTime(), 86405);
}

TEST_F(TickerTest, DatesAreLocalMidnightsInGameSeconds) {
    const char* savedZone = std::getenv("TZ");
    // Copied because the text getenv points to may change with the setenv calls below; afterwards
    // savedZone only tells whether the variable was set.
    const std::string previous = savedZone ? savedZone : "";
    ticker.start(kOrigin);

    setenv("TZ", "Asia/Seoul", 1);
    // Makes the C library take up the changed variable before local dates are worked out.
    tzset();
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(20150301), 0);
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(20150302), 86400);
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(20150228), -86400);
    // Game seconds end in January 2083: later dates stay at the end instead of wrapping into the past.
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(20990101), std::numeric_limits<std::int32_t>::max());
    // 1930 lies about 2.7 billion seconds before the origin and 2099 about 2.6 billion after it,
    // both outside the 32-bit range of roughly 2.1 billion either way.
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(19300101), std::numeric_limits<std::int32_t>::min());

    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(ticker.convertYYYYMMDDtoTime(20150301), 9 * 3600);  // midnight in UTC is 09:00 in Seoul

    // The zone belongs to the whole process, so later tests would inherit it. The checks above are
    // EXPECTs, which go on after a failure, so the restoring is still reached.
    if (savedZone) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
