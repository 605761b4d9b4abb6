/*
 * Arms a listener on the root that lets touch events pass until one carries an ended touch, then
 * unhooks itself and runs the callback once.
 */
#include "toolkit/display/TouchHelper.h"
#include "platform/display/TouchEvent.h"

namespace orvo {

using platform::TouchEvent;

void TouchHelper::addStageTapEvent(std::function<void()> tapFunc) {
    auto root = root_.lock();
    // If the root is already gone, the callback is dropped without being called.
    if (!root) return;
    // The id exists only after addEventListener returns, so the closure shares a slot that is
    // filled in afterwards.
    auto listenerId = std::make_shared<platform::ListenerId>(0);
    std::weak_ptr<platform::DisplayObject> weakRoot = root;
    *listenerId = root->addEventListener(
        TouchEvent::kType, [weakRoot, listenerId, tapFunc = std::move(tapFunc)](platform::Event& event) {
            auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
            auto rootNow = weakRoot.lock();
            if (!touchEvent || !rootNow) return;
            bool anyEnded = false;
            for (const auto& touch : touchEvent->touches()) anyEnded |= touch->phase() == platform::TouchPhase::Ended;
            if (!anyEnded) return;
            // Removing the listener destroys this closure, so keep the function alive for the call.
            auto call = tapFunc;
            rootNow->removeEventListener(TouchEvent::kType, *listenerId);
            if (call) call();
        });
}

}  // namespace orvo
