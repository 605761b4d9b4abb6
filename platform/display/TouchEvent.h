#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/display/Touch.h"

namespace platform {

// "touch", bubbling: sent to the target of every touch that changed, carrying all current touches.
class TouchEvent : public Event {
public:
    static constexpr const char* kType = "touch";
    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shift = false, bool ctrl = false)
        : Event(kType, true), touches_(std::move(touches)), shift_(shift), ctrl_(ctrl) {}

    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
    // Touches whose target is the object or inside it, optionally of one phase only.
    std::vector<std::shared_ptr<Touch>> getTouches(const DisplayObject* target,
                                                   std::optional<TouchPhase> phase = std::nullopt) const;
    // The first such touch (or the one with the given id), or null.
    std::shared_ptr<Touch> getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                                    int id = -1) const;
    // True while a touch on the object is down or hovering over it (not after it ended).
    bool interactsWith(const DisplayObject* target) const;
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
    bool shift_, ctrl_;
};

}  // namespace platform
