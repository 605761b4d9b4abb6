#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Animatable;
class AppRuntime;
class ManualClock;

// The phases of one frame, in the order they run.
enum class FramePhase { Input, Timers, Network, Animation, Draw };

// Runs frames on the one thread: input, due timers, finished transfers, animation, drawing. The
// runtime's timers always fire in the timer phase; everything else joins through a hook so this
// layer needs neither the display nor the network. An exception escaping a hook goes to the
// runtime's uncaught-error hook and the frame goes on with the next hook.
class MainLoop {
public:
    using HookId = std::uint64_t;
    // Receives the frame's passed time in seconds.
    using Hook = std::function<void(double elapsedSeconds)>;

    explicit MainLoop(AppRuntime& runtime);

    HookId addHook(FramePhase phase, Hook hook);
    // Advances the animatable (a scheduler, the skeletal clock) in the animation phase for as long
    // as it lives; the hook goes away with it.
    HookId addAnimatable(std::weak_ptr<Animatable> animatable);
    // Safe from inside a hook: a removed hook does not run again, not even later in this frame.
    void removeHook(HookId id);

    // One frame; the passed time is the runtime clock's progress since the previous frame.
    void runFrame();
    // Frames at the given rate until the runtime is asked to quit, then "exiting" is dispatched.
    // Between frames the loop lets the clock sleep for what is left of the frame's time slot.
    void run(double framesPerSecond = 60.0);
    // For tests and tools on a manual clock: moves it on by totalMs in steps of frameMs, running a
    // frame after each step (a shorter last step when totalMs is not a multiple).
    void advance(ManualClock& clock, std::int64_t totalMs, std::int64_t frameMs);

    std::uint64_t frameCount() const { return frameCount_; }

private:
    struct Entry {
        HookId id;
        Hook hook;
        bool removed = false;
    };
    static constexpr std::size_t kPhaseCount = 5;

    void runPhase(FramePhase phase, double elapsedSeconds);
    void runHook(const Hook& hook, double elapsedSeconds);
    void dropRemovedHooks();

    AppRuntime& runtime_;
    std::array<std::vector<Entry>, kPhaseCount> hooks_;
    HookId nextId_ = 1;
    std::int64_t lastFrameMs_;
    std::uint64_t frameCount_ = 0;
    bool inFrame_ = false;
};

}  // namespace platform
