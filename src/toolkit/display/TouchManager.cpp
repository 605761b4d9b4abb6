/*
 * Receives the touch events of one display object, takes the first touch on it, stores its current
 * positions and passes it to the handler for its phase. Began records the start point, moved
 * starts a drag once the distance exceeds the threshold, and ended reports a tap if no drag
 * started. The positions are stored before the phase handlers run, so callbacks can read them
 * through the getters.
 */
#include "toolkit/display/TouchManager.h"
#include <cmath>
#include "platform/display/Stage.h"

namespace orvo {

using platform::TouchEvent;
using platform::TouchPhase;

TouchManager::TouchManager(const std::shared_ptr<platform::DisplayObject>& dispatcher, std::int32_t minGlobalDistance,
                           Callback beganFunc, Callback movedFunc, Callback endedFunc, Callback startMovedFunc)
    : dispatcher_(dispatcher),
      minGlobalDistance_(minGlobalDistance),
      beganFunc_(std::move(beganFunc)),
      movedFunc_(std::move(movedFunc)),
      endedFunc_(std::move(endedFunc)),
      startMovedFunc_(std::move(startMovedFunc)) {
    if (!dispatcher) return;
    listener_ = dispatcher->addEventListener(TouchEvent::kType, [this](platform::Event& event) {
        if (auto* touchEvent = dynamic_cast<TouchEvent*>(&event)) execute(*touchEvent);
    });
}

// The listener points back at this manager, so it must not outlive it.
TouchManager::~TouchManager() {
    if (auto watched = dispatcher_.lock()) watched->removeEventListener(TouchEvent::kType, listener_);
}

// The cast drops the fraction: a width of 1080 gives 10.8 and so 10, while widths below 100 give
// 0.
std::int32_t TouchManager::defaultThreshold(double screenWidthPixels) {
    return static_cast<std::int32_t>(screenWidthPixels * 0.01);
}

// The default threshold needs the screen width, which the watched object knows only once it is
// on the stage; it is fixed the first time it is needed.
std::int32_t TouchManager::minGlobalDistance() const {
    if (minGlobalDistance_ >= 0) return minGlobalDistance_;
    auto watched = dispatcher_.lock();
    const platform::Stage* stage = watched ? watched->stage() : nullptr;
    // Off the stage the answer is 0 and is not stored, so the real threshold can still be worked
    // out later.
    if (!stage) return 0;
    minGlobalDistance_ = defaultThreshold(stage->stageWidth());
    return minGlobalDistance_;
}

platform::DisplayObject* TouchManager::dispatcher() const { return dispatcher_.lock().get(); }

platform::Point TouchManager::getLocalTouchLocation(const platform::DisplayObject* dispObj,
                                                    platform::Point* localLocation) const {
    platform::Point location = trackedTouch_ ? trackedTouch_->getLocation(dispObj) : platform::Point{};
    if (localLocation) *localLocation = location;
    return location;
}

void TouchManager::purge() {
    auto watched = dispatcher_.lock();
    if (!watched) return;
    watched->removeEventListeners(TouchEvent::kType);
    // With the reference gone, execute() and the destructor find no object and do nothing.
    dispatcher_.reset();
    beganFunc_ = movedFunc_ = startMovedFunc_ = endedFunc_ = nullptr;
}

void TouchManager::execute(TouchEvent& event) {
    // This comes before the checks below, so the event is stopped even when none of its touches is
    // on the watched object.
    if (useStopImmediatePropagation_) event.stopImmediatePropagation();
    auto watched = dispatcher_.lock();
    if (!watched) return;
    auto touches = event.getTouches(watched.get());
    if (touches.empty()) return;
    trackedTouch_ = touches.front();
    const platform::Touch& touch = *trackedTouch_;
    touchTarget_ = touch.target();
    globalLocation_ = touch.getLocation(nullptr);
    localLocation_ = touch.getLocation(watched.get());
    switch (touch.phase()) {
        case TouchPhase::Began: onBegan(event); break;
        case TouchPhase::Moved: onMoved(event, touch); break;
        case TouchPhase::Ended: onEnded(event, touch); break;
        default: break;
    }
}

void TouchManager::onBegan(TouchEvent& event) {
    enoughMoved_ = moved_ = false;
    globalBeganLocation_ = globalLocation_;
    localBeganLocation_ = localLocation_;
    call(beganFunc_, event);
}

void TouchManager::onMoved(TouchEvent& event, const platform::Touch& touch) {
    localDistance_ = localLocation_ - localBeganLocation_;
    globalDistance_ = globalLocation_ - globalBeganLocation_;
    if (enoughMoved_) {
        localMovement_ = touch.getMovement(dispatcher());
        call(movedFunc_, event);
        return;
    }
    // With a threshold of 10 and a start at x = 100, a move to 108 does nothing. A move to 115
    // starts the drag and makes 115 the new start point, so a following move to 120 reports a
    // distance of 5, not 20.
    if (globalDistance_->length() <= minGlobalDistance()) return;
    enoughMoved_ = moved_ = true;
    globalBeganLocation_ = globalLocation_;
    localBeganLocation_ = localLocation_;
    localDistance_ = {};
    globalDistance_ = platform::Point{};
    call(startMovedFunc_, event);
}

void TouchManager::onEnded(TouchEvent& event, const platform::Touch& touch) {
    if (!enoughMoved_) {
        // A tap often closes the screen that owns this manager, destroying it inside the call.
        std::weak_ptr<bool> alive = alive_;
        call(tapFunc_, event);
        if (alive.expired()) return;
    }
    // Only the drag flag is cleared here; moved_ keeps its value until the next began, so the
    // ended callback can still tell a drag from a tap by moved().
    enoughMoved_ = false;
    localEndedLocation_ = touch.getLocation(dispatcher());
    call(endedFunc_, event);
}

void TouchManager::call(const Callback& callback, TouchEvent& event) {
    if (callback) callback(event);
}

}  // namespace orvo
