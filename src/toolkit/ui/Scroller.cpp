#include "toolkit/ui/Scroller.h"

#include <algorithm>
#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/ScrollerEventType.h"

namespace orvo {

using platform::Point;
using platform::TouchPhase;

Scroller::Scroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph, const std::string& direction,
                   std::optional<platform::Rectangle> viewport)
    : juggler_(juggler),
      pw_(pw),
      ph_(ph),
      viewport_(viewport.value_or(platform::Rectangle(0, 0, pw, ph))),
      direction_(direction) {
    const bool both = direction.find("both") != std::string::npos;
    useScrollX_ = both || direction.find("horizontal") != std::string::npos;
    useScrollY_ = both || direction.find("vertical") != std::string::npos;
    addBack();
    if (viewport) setMask(std::make_shared<platform::Quad>(viewport->width, viewport->height));
    if (viewport) mask()->setPosition(viewport->x, viewport->y);
    addEventListener(platform::TouchEvent::kType,
                     [this](platform::Event& e) { onTouch(static_cast<platform::TouchEvent&>(e)); });
}

void Scroller::addBack() {
    if (back_) back_->removeFromParent(true);
    back_ = nullptr;
    if (pw_ <= 0 || ph_ <= 0) return;
    // Transparent but touchable: touches on the empty parts of the list still scroll it. A developer
    // run shades it faintly, so a list's touch area can be seen.
    back_ = std::make_shared<platform::Quad>(pw_, ph_, 0xFFFFFF);
    const bool developerRun = SuperManager::hasGameFrame() && SuperManager::gameFrame().isDeveloperRun();
    back_->setAlpha(developerRun ? 0.25 : 0);
    addChildAt(back_, 0);
}

void Scroller::add(const std::shared_ptr<platform::DisplayObject>& scrollable) {
    if (!scrollable) return;
    content_ = scrollable;
    addChild(content_);
}

platform::Rectangle Scroller::contentBounds() const {
    if (auto* grid = dynamic_cast<const GridContainer*>(content_.get())) return grid->bounds();
    return content_->getBounds(content_.get());
}

void Scroller::updateContentBounds() {
    if (!content_) return;
    const platform::Rectangle bounds = contentBounds();
    contentMinX_ = std::min(0, std::int32_t(pw_ - bounds.width));
    contentMinY_ = std::min(0, std::int32_t(ph_ - bounds.height));
}

void Scroller::updateBounds(std::int32_t w, std::int32_t h) {
    pw_ = w;
    ph_ = h;
}

void Scroller::clear(bool dispose) {
    if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(content_.get()))
        holder->removeChildren(0, -1, dispose);
}

void Scroller::onTouch(platform::TouchEvent& event) {
    // The innermost list handles its touches; nothing above hears them.
    event.stopImmediatePropagation();
    std::shared_ptr<platform::Touch> touch = touchId_ ? event.getTouch(this, std::nullopt, *touchId_) : nullptr;
    // The followed touch can vanish without its end ever reaching the list: the cell it began on was
    // taken out while the finger was down. A new touch on the list then starts afresh, or the list
    // would ignore every later touch.
    if (!touch) touch = event.getTouch(this, TouchPhase::Began);
    if (!touch) return;
    touchTarget_ = touch->target();
    switch (touch->phase()) {
        case TouchPhase::Began: onBegan(*touch); break;
        case TouchPhase::Moved: onMoved(*touch); break;
        case TouchPhase::Ended: onEnded(*touch); break;
        default: break;
    }
}

void Scroller::recordContentPosition() {
    if (content_) contentTouchBeganLocation_ = Point(content_->x(), content_->y());
}

void Scroller::onBegan(const platform::Touch& touch) {
    touchId_ = touch.id();
    touchBeganTarget_ = touch.target();
    beganLocation_ = touch.getLocation(this);
    dragging_ = false;
    localDistance_ = localMovement_ = Point();
    recordContentPosition();
    dispatchEventWith(TOUCH_BEGAN);
}

void Scroller::onMoved(const platform::Touch& touch) {
    const Point location = touch.getLocation(this);
    localMovement_ = touch.getMovement(this);
    if (!dragging_ && (location - beganLocation_).length() > dragThreshold_) {
        // Distances count from here, so the content does not jump by the threshold.
        dragging_ = true;
        beganLocation_ = location;
        recordContentPosition();
        dispatchEventWith(TOUCH_MOVED_START);
        dispatchEventWith(ScrollerEventType::SCROLL_BEGAN);
    }
    if (!dragging_) return;
    localDistance_ = location - beganLocation_;
    scroll();
    dispatchEventWith(TOUCH_MOVED);
}

void Scroller::onEnded(const platform::Touch& touch) {
    touchId_.reset();
    dispatchEventWith(TOUCH_ENDED);
    if (dragging_) {
        dragging_ = false;
        stopScroll();
    } else if (touch.target() == touchBeganTarget_) {
        dispatchEventWith(TAP, true, touchBeganTarget_);
    }
    touchBeganTarget_ = nullptr;
}

void Scroller::scroll() {
    if (!content_) return;
    juggler_.removeTweens(content_.get());
    if (useScrollX_)
        content_->setX(calcScrollPosition(contentTouchBeganLocation_.x, localDistance_.x, contentMinX_, 0, true));
    if (useScrollY_)
        content_->setY(calcScrollPosition(contentTouchBeganLocation_.y, localDistance_.y, contentMinY_, 0, false));
}

void Scroller::stopScroll() { dispatchEventWith(ScrollerEventType::SCROLL_ENDED, true, touchTarget_); }

double Scroller::calcScrollPosition(double initial, double distance, double min, double max, bool) {
    return std::clamp(initial + distance, min, max);
}

}  // namespace orvo
