/*
 * Runs frames as a fixed sequence of hook phases, with due timers fired right after input, and
 * paces them by the runtime's clock. run() repeats frames until quit is requested and then
 * announces the exit, while advance() steps a manual clock by exact amounts. Hooks removed in
 * mid-frame are only marked, and dropped after the last phase, because runPhase() walks the lists
 * by index.
 */
#include "platform/core/MainLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Animatable.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"

namespace platform {

MainLoop::MainLoop(AppRuntime& runtime) : runtime_(runtime), lastFrameMs_(runtime.getTimer()) {}

MainLoop::HookId MainLoop::addHook(FramePhase phase, Hook hook) {
    const HookId id = nextId_++;
    hooks_[static_cast<std::size_t>(phase)].push_back(Entry{id, std::move(hook)});
    return id;
}

void MainLoop::removeHook(HookId id) {
    for (auto& phaseHooks : hooks_) {
        for (auto& entry : phaseHooks) {
            if (entry.id == id) entry.removed = true;
        }
    }
    if (!inFrame_) dropRemovedHooks();
}

void MainLoop::dropRemovedHooks() {
    for (auto& phaseHooks : hooks_) {
        std::erase_if(phaseHooks, [](const Entry& entry) { return entry.removed; });
    }
}

void MainLoop::runHook(const Hook& hook, double elapsedSeconds) {
    try {
        hook(elapsedSeconds);
    } catch (...) {
        runtime_.reportUncaughtError(std::current_exception());
    }
}

void MainLoop::runPhase(FramePhase phase, double elapsedSeconds) {
    auto& phaseHooks = hooks_[static_cast<std::size_t>(phase)];
    // Hooks added during the frame wait for the next one; indexes stay valid while the vector grows.
    const std::size_t count = phaseHooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (phaseHooks[i].removed) continue;
        // The copy also covers a hook that calls addHook(): the vector may reallocate, and a
        // reference into it would not survive.
        const Hook hook = phaseHooks[i].hook;  // the hook may remove itself while it runs
        runHook(hook, elapsedSeconds);
    }
}

void MainLoop::runFrame() {
    const std::int64_t now = runtime_.getTimer();
    const double elapsedSeconds = static_cast<double>(now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;

    inFrame_ = true;
    runPhase(FramePhase::Input, elapsedSeconds);
    runtime_.runDueTimers();
    runPhase(FramePhase::Timers, elapsedSeconds);
    runPhase(FramePhase::Network, elapsedSeconds);
    runPhase(FramePhase::Animation, elapsedSeconds);
    runPhase(FramePhase::Draw, elapsedSeconds);
    inFrame_ = false;
    dropRemovedHooks();
    ++frameCount_;
}

void MainLoop::run(double framesPerSecond) {
    // Written as a negation so that NaN fails the test too.
    if (!(framesPerSecond > 0.0) || !std::isfinite(framesPerSecond)) {
        logWarning("frame rate must be positive; running at 60 frames per second");
        framesPerSecond = 60.0;
    }
    const double slotMs = 1000.0 / framesPerSecond;
    // Frames keep to a grid of slots, so rounding a slot to whole milliseconds does not drift the
    // rate; after a long stall the grid starts again instead of racing to catch up.
    double nextFrameMs = static_cast<double>(runtime_.getTimer());
    while (!runtime_.quitRequested()) {
        runFrame();
        if (runtime_.quitRequested()) break;
        nextFrameMs += slotMs;
        const auto now = static_cast<double>(runtime_.getTimer());
        if (now > nextFrameMs + slotMs) nextFrameMs = now;
        // At 80 frames per second a slot is 12.5 ms: from 0 an instant frame sleeps 13, then at 13
        // the target is 25 and the sleep 12. A late frame still sleeps 1 ms.
        runtime_.clock().sleepFor(std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(nextFrameMs - now))));
    }
    runtime_.notifyExiting();
}

MainLoop::HookId MainLoop::addAnimatable(std::weak_ptr<Animatable> animatable) {
    // The hook needs its own id to remove itself, but addHook() returns it only after the lambda
    // is built, so both share a cell that is filled afterwards.
    auto id = std::make_shared<HookId>(0);
    *id = addHook(FramePhase::Animation, [this, animatable = std::move(animatable), id](double seconds) {
        if (const std::shared_ptr<Animatable> alive = animatable.lock()) {
            alive->advanceTime(seconds);
        } else {
            removeHook(*id);
        }
    });
    return *id;
}

void MainLoop::advance(ManualClock& clock, std::int64_t totalMs, std::int64_t frameMs) {
    // A frameMs of 0 or less means one frame for the whole span. Otherwise the last step is cut to
    // fit: 50 ms in frames of 16 gives 16, 16, 16 and 2. The clock must be the runtime's own, or
    // frames see no time pass.
    if (frameMs <= 0) frameMs = totalMs;
    for (std::int64_t left = totalMs; left > 0; left -= frameMs) {
        clock.advance(std::min(frameMs, left));
        runFrame();
    }
}

}  // namespace platform
