/*
 * Filters the touches carried by one event by target, phase and id. The touches are shared with
 * whoever made the event, not copied, so a phase read later is the touch's phase at that time.
 */
#include "platform/display/TouchEvent.h"

namespace platform {

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject* target,
                                                           std::optional<TouchPhase> phase) const {
    std::vector<std::shared_ptr<Touch>> found;
    for (const auto& touch : touches_) {
        if ((!phase || touch->phase() == *phase) && touch->isTouching(target)) found.push_back(touch);
    }
    return found;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase,
                                            int id) const {
    for (const auto& touch : touches_) {
        // A negative id accepts any touch; otherwise id, phase and target must all match, and the
        // earliest match in the list wins.
        if ((id < 0 || touch->id() == id) && (!phase || touch->phase() == *phase) && touch->isTouching(target)) {
            return touch;
        }
    }
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    for (const auto& touch : touches_) {
        // Hovering counts as interacting here, since only the Ended phase is ruled out.
        if (touch->phase() != TouchPhase::Ended && touch->isTouching(target)) return true;
    }
    return false;
}

}  // namespace platform
