/*
 * Drives the main loop by hand on a manual clock and checks what one frame does and in which
 * order. The fixture's runtime and the tests share the same clock, so time moves only when a test
 * advances it or the loop sleeps on it. Most tests let hooks append names to a common list, run
 * some frames and compare the list, so both a missing entry and a wrong order show up.
 */
#include "platform/core/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

namespace {

using platform::FramePhase;

class MainLoopTest : public ::testing::Test {
protected:
    // Declaration order matters: the runtime is built from the clock and the loop from the
    // runtime, and destruction runs the other way round.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::AppRuntime runtime{clock};
    platform::MainLoop loop{runtime};
    std::vector<std::string> order;

    void recordPhase(FramePhase phase, const std::string& name) {
        // The name is captured by copy, because the hook is called long after the argument is
        // gone.
        loop.addHook(phase, [this, name](double) { order.push_back(name); });
    }
};

TEST_F(MainLoopTest, FrameRunsInputTimersNetworkAnimationThenDraw) {
    // Registered out of order on purpose: the phase decides, not the order of registration.
    recordPhase(FramePhase::Draw, "draw");
    recordPhase(FramePhase::Animation, "animation");
    recordPhase(FramePhase::Network, "network");
    recordPhase(FramePhase::Timers, "timers");
    recordPhase(FramePhase::Input, "input");
    platform::Timer heartbeat(1000, 0, runtime);
    heartbeat.addEventListener(platform::Timer::TIMER, [this](platform::Event&) { order.push_back("heartbeat"); });
    heartbeat.start();

    // Makes the 1000 ms heartbeat due exactly now. It is listed before "timers" because due timers
    // fire ahead of the hooks of the Timers phase.
    clock->advance(1000);
    loop.runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "heartbeat", "timers", "network", "animation", "draw"}));
}

TEST_F(MainLoopTest, AdvanceRunsFramesOfTheGivenLengthAndPassesElapsedTime) {
    std::vector<double> elapsed;
    loop.addHook(FramePhase::Animation, [&](double seconds) { elapsed.push_back(seconds); });
    loop.advance(*clock, 100, 16);
    ASSERT_EQ(elapsed.size(), 7u);  // six frames of 16 ms and one of 4 ms
    EXPECT_DOUBLE_EQ(elapsed.front(), 0.016);
    EXPECT_DOUBLE_EQ(elapsed.back(), 0.004);
    EXPECT_EQ(runtime.getTimer(), 100);
    EXPECT_EQ(loop.frameCount(), 7u);
}

TEST_F(MainLoopTest, AnimatableIsAdvancedWhileItLivesAndDroppedAfter) {
    auto scheduler = std::make_shared<platform::Scheduler>();
    loop.addAnimatable(scheduler);
    int calls = 0;
    scheduler->delayCall([&] { ++calls; }, 0.6);
    // The 599 ms are split into 59 frames of 10 ms and one of 9 ms, which leaves the 0.6 s call 1
    // ms short; the single frame of 1 ms below brings it due.
    loop.advance(*clock, 599, 10);
    EXPECT_EQ(calls, 0);
    loop.advance(*clock, 1, 1);
    EXPECT_EQ(calls, 1);

    scheduler->delayCall([&] { ++calls; }, 0.0);
    scheduler.reset();  // the pending call dies with it; the loop must not reach the scheduler
    loop.advance(*clock, 100, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(MainLoopTest, HookRemovedByAnEarlierHookDoesNotRunInThatFrame) {
    // Captured by reference, as the id is only known once the second hook is registered. The
    // second frame asks for the removal again, with an id that is already gone.
    platform::MainLoop::HookId victim = 0;
    loop.addHook(FramePhase::Input, [&](double) { loop.removeHook(victim); });
    victim = loop.addHook(FramePhase::Draw, [&](double) { order.push_back("victim"); });
    loop.runFrame();
    loop.runFrame();
    EXPECT_TRUE(order.empty());
}

TEST_F(MainLoopTest, ThrowingHookGoesToTheErrorHookAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    runtime.setUncaughtErrorHandler(
        [&](std::exception_ptr error) { errors.push_back(platform::AppRuntime::describeError(error)); });
    loop.addHook(FramePhase::Network, [](double) { throw std::runtime_error("transfer callback failed"); });
    // Same phase as the throwing hook and registered after it, so its entry proves that the rest
    // of the phase runs and not just the later phases.
    recordPhase(FramePhase::Network, "network");
    recordPhase(FramePhase::Draw, "draw");
    loop.runFrame();
    EXPECT_EQ(errors, (std::vector<std::string>{"transfer callback failed"}));
    EXPECT_EQ(order, (std::vector<std::string>{"network", "draw"}));
}

TEST_F(MainLoopTest, RunLoopsUntilQuitAndSendsExitingOnce) {
    int exiting = 0;
    runtime.addEventListener(platform::AppRuntime::EXITING, [&](platform::Event&) { ++exiting; });
    platform::Timer stopAfterOneSecond(1000, 1, runtime);
    stopAfterOneSecond.addEventListener(platform::Timer::TIMER, [&](platform::Event&) { runtime.quit(); });
    stopAfterOneSecond.start();

    loop.run(60.0);  // the manual clock sleeps by moving on, so this takes no real time
    // Equal rounded sleeps would show here: 17 ms each would pass 1000 ms after 59 sleeps and give
    // 60 frames, 16 ms each would need 63 sleeps and give 64.
    EXPECT_EQ(loop.frameCount(), 61u);  // frames at 0, 16.7, 33.3, ..., 1000 ms: no drift

    EXPECT_EQ(runtime.getTimer(), 1000);
    // The run has already sent the event, so the explicit call below must not send it a second
    // time.
    EXPECT_EQ(exiting, 1);
    runtime.notifyExiting();
    EXPECT_EQ(exiting, 1);
}

}  // namespace
