/*
 * Wires taps and button triggers to callbacks through event listeners. A tap listener runs
 * onTapTouch, which looks up the touch on the watched object, notes its beginning in touchBegan_
 * and calls back when it ends. touch_ and touchBegan_ are shared by all watched objects, and
 * adding a tap listener clears touchBegan_.
 */
#include "toolkit/manager/EventManager.h"
#include "manager/SoundManager.h"
#include "platform/display/TouchEvent.h"

namespace orvo {

using platform::TouchEvent;
using platform::TouchPhase;

EventManager& EventManager::current() {
    static auto* instance = new EventManager();
    return *instance;
}

void EventManager::addTapEvent(const std::shared_ptr<platform::DisplayObject>& eventDispatcher, TapFunc tapFunc,
                               bool stopImmediatePropagation) {
    if (!eventDispatcher) return;
    touchBegan_ = false;
    // The object holds its own listener, so a strong pointer in the lambda would form a cycle and
    // keep the object alive.
    std::weak_ptr<platform::DisplayObject> watched = eventDispatcher;
    eventDispatcher->addEventListener(
        TouchEvent::kType, [this, watched, tapFunc = std::move(tapFunc), stopImmediatePropagation](platform::Event& e) {
            onTapTouch(e, watched, tapFunc, stopImmediatePropagation);
        });
}

void EventManager::onTapTouch(platform::Event& event, const std::weak_ptr<platform::DisplayObject>& watched,
                              const TapFunc& tapFunc, bool stopImmediatePropagation) {
    // Comes before the checks, so later listeners are cut off even when the event has no touch on
    // this object.
    if (stopImmediatePropagation) event.stopImmediatePropagation();
    auto object = watched.lock();
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!object || !touchEvent) return;
    touch_ = touchEvent->getTouch(object.get());
    if (!touch_) return;
    if (touch_->phase() == TouchPhase::Began) touchBegan_ = true;
    if (touch_->phase() == TouchPhase::Ended && touchBegan_ && tapFunc) tapFunc(*object);
}

void EventManager::removeTapEvent(platform::DisplayObject& eventDispatcher) {
    // Removes each touch listener on the object, whoever added it, including the one
    // addButtonTriggerEvent puts on a button.
    eventDispatcher.removeEventListeners(TouchEvent::kType);
}

void EventManager::addButtonTriggerEvent(platform::Button& btn, TriggeredFunc triggeredFunc) {
    btn.addEventListener(platform::Button::kTriggered, [triggeredFunc = std::move(triggeredFunc)](platform::Event& e) {
        if (triggeredFunc) triggeredFunc(e);
        // The sound plays after the callback, and also when the callback is empty.
        SoundManager::current().playButtonTouchEffect();
        e.stopPropagation();
    });
    // Keeps touches on the button from bubbling up to a parent's tap listener.
    btn.addEventListener(TouchEvent::kType, [](platform::Event& e) { e.stopPropagation(); });
}

void EventManager::addButtonTriggerEvents(const std::vector<std::shared_ptr<platform::Button>>& btns,
                                          const TriggeredFunc& triggeredFunc, const TriggeredFunc&,
                                          const TriggeredFunc&) {
    for (const auto& btn : btns) {
        if (btn) addButtonTriggerEvent(*btn, triggeredFunc);
    }
}

}  // namespace orvo
