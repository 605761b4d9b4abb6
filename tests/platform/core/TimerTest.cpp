/*
 * Checks timers that beat on the runtime's clock: their count, their order after a late frame,
 * stopping and restarting, and what happens when a timer or its runtime is destroyed first. The
 * fixture's advance moves the clock and then lets the runtime fire whatever has come due, so one
 * large step plays the part of a late frame. Beats are read back either from a log of names with
 * counts or from the timer itself.
 */
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"

namespace {

using platform::Timer;

class TimerTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::AppRuntime runtime{clock};
    std::vector<std::string> log;

    // Logs each beat as name plus count, such as "t2", and the completion as "t!". The name is
    // copied since the listeners outlive this call, while the timer is held by reference and must
    // stay at its address.
    void record(Timer& timer, const std::string& name) {
        timer.addEventListener(Timer::TIMER, [this, name, &timer](platform::Event&) {
            log.push_back(name + std::to_string(timer.currentCount()));
        });
        timer.addEventListener(Timer::TIMER_COMPLETE, [this, name](platform::Event&) { log.push_back(name + "!"); });
    }
    void advance(std::int64_t ms) {
        // The clock has to move first, because timers are judged due by its present time.
        clock->advance(ms);
        runtime.runDueTimers();
    }
};

TEST_F(TimerTest, LimitedTimerBeatsItsCountThenCompletes) {
    Timer timer(1000, 3, runtime);
    record(timer, "t");
    timer.start();
    advance(999);
    EXPECT_TRUE(log.empty());
    advance(1);
    advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2"}));
    // Far more time than one interval, yet only the third beat comes: the limit ends the timer,
    // and completion follows the last beat.
    advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2", "t3", "t!"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
}

TEST_F(TimerTest, LateFrameFiresEveryDueBeatAndKeepsTheGrid) {
    Timer heartbeat(1000, 0, runtime);
    record(heartbeat, "h");
    heartbeat.start();
    // The beats of 1000, 2000 and 3000 ms are all due in this one step.
    advance(3500);
    EXPECT_EQ(heartbeat.currentCount(), 3);
    advance(500);  // the fourth beat was due at 4000, not 3500 + 1000
    EXPECT_EQ(heartbeat.currentCount(), 4);
    EXPECT_TRUE(heartbeat.running());
}

TEST_F(TimerTest, BeatsOfSeveralTimersInALateFrameComeInTimeOrder) {
    Timer a(1000, 0, runtime), b(1500, 0, runtime);
    record(a, "a");
    record(b, "b");
    a.start();
    b.start();
    // Beats fall at 1000, 2000 and 3000 ms for a and at 1500 and 3000 ms for b. They are merged by
    // due time rather than timer by timer, and at the tie a comes first.
    advance(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "a3", "b2"}));
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItAndStartWaitsAFullInterval) {
    Timer timer(1000, 2, runtime);
    timer.start();
    advance(1000);
    timer.stop();
    advance(5000);
    EXPECT_EQ(timer.currentCount(), 1);

    timer.start();
    // The restart at 6000 ms counts a full interval from that moment, so 999 ms later there is
    // still no beat. The earlier count is kept, and one more beat reaches the limit of two.
    advance(999);
    EXPECT_EQ(timer.currentCount(), 1);
    advance(1);
    EXPECT_EQ(timer.currentCount(), 2);
    EXPECT_FALSE(timer.running());

    timer.start();  // used up: nothing until reset
    EXPECT_FALSE(timer.running());
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    advance(1000);
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(TimerTest, ListenersMayStopOrDestroyTheTimerTheyListenTo) {
    auto doomed = std::make_unique<Timer>(100, 1, runtime);
    int completes = 0;
    // Frees the timer while it is still sending its event. With a limit of one, completion would
    // come next and must not be sent from a destroyed timer.
    doomed->addEventListener(Timer::TIMER, [&](platform::Event&) { doomed.reset(); });
    doomed->addEventListener(Timer::TIMER_COMPLETE, [&](platform::Event&) { ++completes; });
    Timer stopper(100, 0, runtime);
    // Ten beats are due in the step of 1000 ms; stopping in the first cancels the other nine.
    stopper.addEventListener(Timer::TIMER, [&](platform::Event&) { stopper.stop(); });
    doomed->start();
    stopper.start();
    advance(1000);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(stopper.currentCount(), 1);
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
}

TEST_F(TimerTest, ZeroIntervalIsRaisedSoAFrameStillEnds) {
    Timer timer(0, 0, runtime);
    timer.start();
    advance(5);
    // A zero interval would stay due at the same instant and never let the pass finish. Raised to
    // 1 ms, it gives five beats in 5 ms.
    EXPECT_EQ(timer.intervalMs(), 1);
    EXPECT_EQ(timer.currentCount(), 5);
}

TEST_F(TimerTest, TimerOutlivingItsRuntimeIsInert) {
    auto shortLived = std::make_unique<platform::AppRuntime>(clock);
    Timer timer(100, 0, *shortLived);
    timer.start();
    // The timer is still running when its runtime goes, so it has to end up stopped, and a later
    // start must do nothing.
    shortLived.reset();
    EXPECT_FALSE(timer.running());
    timer.start();
    EXPECT_FALSE(timer.running());
}

// A timer kept stopped while its runtime goes (a pooled connection's watchdog outliving a run of the
// game) must not reach the freed runtime when it is restarted or destroyed; ASan tells.
TEST_F(TimerTest, AStoppedOrNeverStartedTimerOutlivingItsRuntimeIsInert) {
    auto shortLived = std::make_unique<platform::AppRuntime>(clock);
    auto stopped = std::make_unique<Timer>(100, 0, *shortLived);
    auto neverStarted = std::make_unique<Timer>(100, 0, *shortLived);
    auto reset = std::make_unique<Timer>(100, 2, *shortLived);
    stopped->start();
    stopped->stop();
    reset->start();
    reset->reset();
    shortLived.reset();
    for (Timer* timer : {stopped.get(), neverStarted.get(), reset.get()}) {
        timer->start();
        EXPECT_FALSE(timer->running());
    }
    // Destruction is the last step that could still reach for the runtime, so the timers are
    // destroyed one by one while it is already gone.
    stopped.reset();
    neverStarted.reset();
    reset.reset();
}

TEST_F(TimerTest, ARuntimeOutlivingItsTimersForgetsThem) {
    {
        Timer stopped(100, 0, runtime);
        stopped.start();
        stopped.stop();
        Timer running(100, 0, runtime);
        running.start();
    }
    // One timer was stopped and the other still running when the block destroyed them; neither may
    // stay registered.
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    // Would fire the destroyed running timer if the runtime still held it. Reaching the end
    // without a crash is the check.
    advance(1000);
}

}  // namespace
