#pragma once
#include <memory>
#include <utility>

namespace orvo {

// Hands out callbacks that do nothing once their owner is gone. A button, a tween, a delayed call
// or a sound load keeps its callback beyond the call that gave it, and may run it after the object
// that made it was destroyed; the owner keeps one token as a member and wraps each such callback
// in guard().
class LifetimeToken {
public:
    LifetimeToken() = default;
    // A copied owner is another object: it gets a token of its own, and the callbacks of the
    // original stay with the original.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }

    // call, run only while the token lives; the arguments are passed on and nothing is returned.
    template <typename Call>
    auto guard(Call call) const {
        return [alive = std::weak_ptr<const int>(alive_), call = std::move(call)](auto&&... args) mutable {
            if (!alive.expired()) call(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace orvo
