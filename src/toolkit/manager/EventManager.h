#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "platform/core/Event.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

namespace orvo {

// Wires taps on display objects and trigger handlers on buttons, with the click sound.
class EventManager {
public:
    using TapFunc = std::function<void(platform::DisplayObject&)>;
    using TriggeredFunc = std::function<void(platform::Event&)>;

    static EventManager& current();

    // Any touch on the object that ends counts as a tap, except the touch already under way when
    // the wiring is made: the one that opened the screen must not also press what it opened.
    void addTapEvent(const std::shared_ptr<platform::DisplayObject>& eventDispatcher, TapFunc tapFunc,
                     bool stopImmediatePropagation = true);
    // Removes every touch listener of the object.
    void removeTapEvent(platform::DisplayObject& eventDispatcher);
    // Calls back on every trigger and plays the click; touches on the button go no further up.
    void addButtonTriggerEvent(platform::Button& btn, TriggeredFunc triggeredFunc);
    // Began and ended functions are accepted for the callers' convenience and never called.
    void addButtonTriggerEvents(const std::vector<std::shared_ptr<platform::Button>>& btns,
                                const TriggeredFunc& triggeredFunc, const TriggeredFunc& touchBeganFunc = {},
                                const TriggeredFunc& touchEndedFunc = {});

private:
    void onTapTouch(platform::Event& event, const std::weak_ptr<platform::DisplayObject>& watched,
                    const TapFunc& tapFunc, bool stopImmediatePropagation);

    bool touchBegan_ = false;
    std::shared_ptr<platform::Touch> touch_;
};

}  // namespace orvo
