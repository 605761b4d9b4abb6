/*
 * Keeps a step's listeners and callbacks tied to one open token. Every listener and guard holds
 * the token weakly and checks it before acting, so dropping it in close() disarms them all at
 * once. The waiters_ list exists to take the listeners off their dispatchers, either one by one as
 * they fire or together on closing.
 */
#include "tutorial/StepSession.h"

#include <algorithm>

namespace orvo {

StepSession::StepSession(std::uint64_t generation) : generation_(generation), open_(std::make_shared<bool>(true)) {}

StepSession::~StepSession() { close(); }

StepSession::WaiterId StepSession::waitFor(const std::shared_ptr<platform::EventDispatcher>& target,
                                           const std::string& type, Match match, Action then) {
    if (!target) return 0;
    Waiter waiter{0, target, nullptr, type};
    return addWaiter(std::move(waiter), *target, std::move(match), std::move(then));
}

StepSession::WaiterId StepSession::waitForOnLongLived(platform::EventDispatcher& target, const std::string& type,
                                                      Match match, Action then) {
    Waiter waiter{0, {}, &target, type};
    return addWaiter(std::move(waiter), target, std::move(match), std::move(then));
}

// The listener may outlive the session (the dispatcher copies it for a dispatch under way, and the
// action may end the step and so the session): it reaches the session only through the open token.
StepSession::WaiterId StepSession::addWaiter(Waiter waiter, platform::EventDispatcher& dispatcher, Match match,
                                             Action then) {
    if (!isOpen()) return 0;
    // Ids start at 1, which leaves 0 to mean that nothing was registered.
    const WaiterId id = nextId_++;
    waiter.id = id;
    waiter.listener = dispatcher.addEventListener(
        waiter.type, [this, id, alive = std::weak_ptr<bool>(open_), match = std::move(match),
                      then = std::move(then)](platform::Event& event) {
            // Must come before any use of this, which may already be destroyed.
            if (alive.expired()) return;
            if (match && !match(event)) return;
            // Removed before the action runs, so an event of the same type sent by the action
            // cannot fire this waiter again.
            stopWaiting(id);
            if (then) then(event);
        });
    waiters_.push_back(std::move(waiter));
    return id;
}

void StepSession::stopWaiting(WaiterId id) {
    const auto found = std::find_if(waiters_.begin(), waiters_.end(), [id](const Waiter& w) { return w.id == id; });
    if (found == waiters_.end()) return;
    // Copied because erase() destroys the entry that unregister() still needs.
    const Waiter waiter = *found;
    waiters_.erase(found);
    unregister(waiter);
}

void StepSession::unregister(const Waiter& waiter) {
    if (waiter.longLived) {
        waiter.longLived->removeEventListener(waiter.type, waiter.listener);
    } else if (auto target = waiter.target.lock()) {
        target->removeEventListener(waiter.type, waiter.listener);
    }
}

void StepSession::delayCall(platform::Scheduler& scheduler, double seconds, std::function<void()> call) {
    if (!isOpen()) return;
    scheduler.delayCall(guard(std::move(call)), seconds);
}

std::function<void()> StepSession::guard(std::function<void()> call) const {
    // The call itself is kept until the wrapper goes; only its effect is cancelled.
    return [alive = std::weak_ptr<bool>(open_), call = std::move(call)] {
        if (!alive.expired() && call) call();
    };
}

void StepSession::close() {
    // The token goes first, so a listener reached during the removals below already does nothing.
    open_.reset();
    std::vector<Waiter> waiting;
    waiting.swap(waiters_);
    for (const Waiter& waiter : waiting) unregister(waiter);
}

}  // namespace orvo
