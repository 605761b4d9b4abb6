#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include "platform/core/Scheduler.h"
#include "platform/display/Point.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/ui/ContainerBase.h"

namespace orvo {

// A drag scroller that tells a tap from a scroll. Its touch manager follows one finger on it, with
// the default drag threshold, and stops every touch event there (the innermost list handles its
// touches). The scroller moves its content on the scrolling axes within [content minimum, 0], the
// minimums measured through the content's bounds() (a list's layout size), and reports a touch that
// did not drag as a tap on the object the touch began on.
class Scroller : public platform::Sprite {
public:
    static constexpr std::int32_t NO_LIMIT = std::numeric_limits<std::int32_t>::min();

    Scroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph, const std::string& direction,
             std::optional<platform::Rectangle> viewport = std::nullopt);

    virtual void add(const std::shared_ptr<ContainerBase>& scrollable);
    // Takes the content minimums from the content's bounds(); call after filling the content.
    void updateContentBounds();
    void updateBounds(std::int32_t w, std::int32_t h);
    virtual void clear(bool dispose = true);

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    const std::string& direction() const { return direction_; }
    const std::shared_ptr<ContainerBase>& content() const { return content_; }
    const std::shared_ptr<platform::Quad>& back() const { return back_; }
    std::int32_t contentMinX() const { return contentMinX_; }
    std::int32_t contentMinY() const { return contentMinY_; }
    const platform::Point& contentTouchBeganLocation() const { return contentTouchBeganLocation_; }
    // The object the current touch is over, as the tracker last saw it.
    platform::DisplayObject* touchTarget() const { return touchTarget_.get(); }
    // Null until the scroller first reaches the stage, where touches can first arrive.
    const TouchManager* touchManager() const { return touchManager_.get(); }
    // The nearest ancestor of type T of the touch target, below this scroller.
    template <typename T>
    T* getAncesstorOfTouchTargetByClass() const;

protected:
    virtual void addBack();
    virtual void scroll();
    virtual void stopScroll();
    virtual double calcScrollPosition(double initial, double distance, double min, double max, bool horizontal);

    platform::Scheduler& juggler_;
    std::shared_ptr<ContainerBase> content_;
    std::int32_t pw_, ph_;
    platform::Rectangle viewport_;
    bool useScrollX_ = false;
    bool useScrollY_ = false;
    std::int32_t contentMinX_ = NO_LIMIT;
    std::int32_t contentMinY_ = NO_LIMIT;
    std::shared_ptr<platform::Quad> back_;
    // The last drag step and the distance from where the drag started, in scroller coordinates.
    platform::Point localMovement_, localDistance_;
    std::shared_ptr<platform::DisplayObject> touchTarget_;

private:
    void trackTouches();
    void takeTouchTarget();
    void onBegan();
    void onStartMoved();
    void onMoved();
    void onEnded();
    void recordContentPosition();

    std::string direction_;
    std::unique_ptr<TouchManager> touchManager_;
    std::shared_ptr<platform::DisplayObject> touchBeganTarget_;
    platform::Point contentTouchBeganLocation_;
};

template <typename T>
T* Scroller::getAncesstorOfTouchTargetByClass() const {
    if (!touchTarget_) return nullptr;
    for (platform::DisplayObject* node = touchTarget_->parent(); node && node != this; node = node->parent())
        if (auto* match = dynamic_cast<T*>(node)) return match;
    return nullptr;
}

}  // namespace orvo
