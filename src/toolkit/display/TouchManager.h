#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Point.h"
#include "platform/display/TouchEvent.h"

namespace orvo {

// Follows one finger on one display object and turns its touches into began, drag start, drag
// steps, end and tap. A touch is a tap while it stays within the drag threshold of where it
// began; once past it, distances count from the point where the drag started, so content that
// follows the finger does not jump by the threshold.
class TouchManager {
public:
    using Callback = std::function<void(platform::TouchEvent&)>;

    // A negative threshold means 1 % of the screen width in whole pixels.
    explicit TouchManager(const std::shared_ptr<platform::DisplayObject>& dispatcher,
                          std::int32_t minGlobalDistance = -1, Callback beganFunc = {}, Callback movedFunc = {},
                          Callback endedFunc = {}, Callback startMovedFunc = {});
    ~TouchManager();
    TouchManager(const TouchManager&) = delete;
    TouchManager& operator=(const TouchManager&) = delete;

    static std::int32_t defaultThreshold(double screenWidthPixels);

    // The tracked touch in the space of dispObj; only meaningful inside a touch callback.
    platform::Point getLocalTouchLocation(const platform::DisplayObject* dispObj,
                                          platform::Point* localLocation = nullptr) const;
    // The nearest ancestor of the touch target (never the target itself, never the root) of type T.
    template <typename T>
    T* getAncesstorOfTouchTargetByClass() const;

    // Removes every touch listener of the watched object (others' too) and forgets it for good.
    void purge();

    platform::DisplayObject* dispatcher() const;
    platform::DisplayObject* touchTarget() const { return touchTarget_.get(); }
    const platform::Point& globalLocation() const { return globalLocation_; }
    const platform::Point& globalBeganLocation() const { return globalBeganLocation_; }
    const platform::Point& localLocation() const { return localLocation_; }
    const platform::Point& localBeganLocation() const { return localBeganLocation_; }
    const platform::Point& localEndedLocation() const { return localEndedLocation_; }
    const platform::Point& localDistance() const { return localDistance_; }
    const std::optional<platform::Point>& globalDistance() const { return globalDistance_; }
    const platform::Point& localMovement() const { return localMovement_; }
    std::int32_t minGlobalDistance() const;
    bool moved() const { return moved_; }
    bool dragging() const { return enoughMoved_; }

    void setBeganFunc(Callback f) { beganFunc_ = std::move(f); }
    void setMovedFunc(Callback f) { movedFunc_ = std::move(f); }
    void setStartMovedFunc(Callback f) { startMovedFunc_ = std::move(f); }
    void setEndedFunc(Callback f) { endedFunc_ = std::move(f); }
    void setTapFunc(Callback f) { tapFunc_ = std::move(f); }
    bool useStopImmediatePropagation() const { return useStopImmediatePropagation_; }
    void setUseStopImmediatePropagation(bool on) { useStopImmediatePropagation_ = on; }

private:
    void execute(platform::TouchEvent& event);
    void onBegan(platform::TouchEvent& event);
    void onMoved(platform::TouchEvent& event, const platform::Touch& touch);
    void onEnded(platform::TouchEvent& event, const platform::Touch& touch);
    static void call(const Callback& callback, platform::TouchEvent& event);

    std::weak_ptr<platform::DisplayObject> dispatcher_;
    platform::ListenerId listener_ = 0;
    std::shared_ptr<platform::DisplayObject> touchTarget_;
    std::shared_ptr<platform::Touch> trackedTouch_;
    platform::Point globalLocation_, globalBeganLocation_, localLocation_, localBeganLocation_;
    platform::Point localEndedLocation_, localDistance_, localMovement_;
    std::optional<platform::Point> globalDistance_;
    mutable std::int32_t minGlobalDistance_;
    bool moved_ = false;
    bool enoughMoved_ = false;
    bool useStopImmediatePropagation_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Callback beganFunc_, movedFunc_, endedFunc_, startMovedFunc_, tapFunc_;
};

template <typename T>
T* TouchManager::getAncesstorOfTouchTargetByClass() const {
    if (!touchTarget_) return nullptr;
    const platform::DisplayObject* top = touchTarget_->root();
    for (platform::DisplayObject* node = touchTarget_->parent(); node && node != top && node->parent();
         node = node->parent()) {
        if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
}

}  // namespace orvo
