#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"

namespace orvo {

// One run of a tutorial step: from the runner's start of its row until the row completes, or until
// another row takes its place. Whatever the step waits for goes through its session: one-shot
// listeners on dispatchers, delayed calls on the game's scheduler, and guarded callbacks handed to
// other parts (walks, camera moves, a window's after-close function). Closing the session removes
// its listeners and disarms every guard and delayed call, so nothing the step set up can act on the
// row that runs after it. Each start of a row opens a new session with the runner's next generation.
class StepSession {
public:
    using Match = std::function<bool(platform::Event&)>;
    using Action = std::function<void(platform::Event&)>;
    using WaiterId = std::uint64_t;

    explicit StepSession(std::uint64_t generation);
    // Closes the session.
    ~StepSession();
    StepSession(const StepSession&) = delete;
    StepSession& operator=(const StepSession&) = delete;

    std::uint64_t generation() const { return generation_; }
    bool isOpen() const { return open_ != nullptr; }

    // Waits on a display object (held weakly) for the first event of the type that the match
    // accepts: the listener is removed, then the action runs with the event. A missing match accepts
    // every event of the type. Nothing is registered once the session is closed (0 comes back).
    WaiterId waitFor(const std::shared_ptr<platform::EventDispatcher>& target, const std::string& type, Match match,
                     Action then);
    // The same on a dispatcher that lives for the whole run (the window manager).
    WaiterId waitForOnLongLived(platform::EventDispatcher& target, const std::string& type, Match match, Action then);
    // Removes a waiter that has not fired yet; an unknown or fired one is ignored.
    void stopWaiting(WaiterId id);
    // Waiters registered and not fired yet.
    std::size_t waitingCount() const { return waiters_.size(); }

    // call, seconds later on the scheduler, unless the session has closed by then.
    void delayCall(platform::Scheduler& scheduler, double seconds, std::function<void()> call);
    // call, wrapped so that it does nothing once the session has closed (or gone).
    std::function<void()> guard(std::function<void()> call) const;

    // Removes every waiter and disarms every guard; a second close does nothing.
    void close();

private:
    struct Waiter {
        WaiterId id;
        std::weak_ptr<platform::EventDispatcher> target;
        platform::EventDispatcher* longLived = nullptr;
        std::string type;
        platform::ListenerId listener = 0;
    };
    WaiterId addWaiter(Waiter waiter, platform::EventDispatcher& dispatcher, Match match, Action then);
    static void unregister(const Waiter& waiter);

    std::uint64_t generation_;
    // The guards hold it weakly; close() drops it.
    std::shared_ptr<bool> open_;
    std::vector<Waiter> waiters_;
    WaiterId nextId_ = 1;
};

}  // namespace orvo
