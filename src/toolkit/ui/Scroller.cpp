/*
 * Turns one finger's touch into either a drag of the content or a tap. A press and the start of a
 * drag both record where the content stands, each move places it at that recorded point plus the
 * whole distance dragged, and the release reports a finished scroll or a tap. Content is handed
 * over with add(), filled, then measured with updateContentBounds(), whose minimums limit the
 * movement. Subclasses change the movement by overriding scroll(), stopScroll() or
 * calcScrollPosition().
 */
#include "toolkit/ui/Scroller.h"

#include <algorithm>
#include "app/SuperManager.h"
#include "eventType/ContainerEventType.h"
#include "eventType/TouchEventType.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ScrollerEventType.h"

namespace orvo {

using platform::Point;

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
    // Inside the constructor this runs Scroller's own addBack(), even when a subclass overrides
    // it.
    addBack();
    if (viewport) setMask(std::make_shared<platform::Quad>(viewport->width, viewport->height));
    if (viewport) mask()->setPosition(viewport->x, viewport->y);
    addEventListener("addedToStage", [this](platform::Event&) { trackTouches(); });
    // A change of the content's layout concerns only the list that shows it.
    addEventListener(kq_display_internal::ContainerEventType::RESIZE,
                     [](platform::Event& event) { event.stopPropagation(); });
}

// The touch manager holds the scroller weakly, which the scroller can hand out only once something
// owns it; touches cannot arrive before it is on the stage anyway.
void Scroller::trackTouches() {
    // The scroller can be put on the stage again after leaving it; the first manager is kept.
    if (touchManager_) return;
    touchManager_ = std::make_unique<TouchManager>(
        shared_from_this(), -1, [this](platform::TouchEvent&) { onBegan(); },
        [this](platform::TouchEvent&) { onMoved(); }, [this](platform::TouchEvent&) { onEnded(); },
        [this](platform::TouchEvent&) { onStartMoved(); });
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

void Scroller::add(const std::shared_ptr<ContainerBase>& scrollable) {
    if (!scrollable) return;
    content_ = scrollable;
    addChild(content_);
}

void Scroller::updateContentBounds() {
    if (!content_) return;
    const platform::Rectangle bounds = content_->bounds();
    // A 300 wide scroller with 500 wide content gets -200; with 200 wide content the difference is
    // 100, so the minimum is 0 and the content cannot move.
    contentMinX_ = std::min(0, std::int32_t(pw_ - bounds.width));
    contentMinY_ = std::min(0, std::int32_t(ph_ - bounds.height));
}

void Scroller::updateBounds(std::int32_t w, std::int32_t h) {
    // Only the sizes change here: the minimums stay as they were until updateContentBounds() runs,
    // and the back until addBack() does.
    pw_ = w;
    ph_ = h;
}

void Scroller::clear(bool dispose) {
    if (content_) content_->removeChildren(0, -1, dispose);
}

void Scroller::takeTouchTarget() {
    platform::DisplayObject* target = touchManager_->touchTarget();
    // The shared pointer keeps the target alive while listeners run, even if one of them removes
    // it.
    touchTarget_ = target ? target->shared_from_this() : nullptr;
}

void Scroller::recordContentPosition() {
    if (content_) contentTouchBeganLocation_ = Point(content_->x(), content_->y());
}

void Scroller::onBegan() {
    takeTouchTarget();
    touchBeganTarget_ = touchTarget_;
    localDistance_ = localMovement_ = Point();
    recordContentPosition();
    dispatchEventWith(TouchEventType::TOUCH_BEGAN);
}

// Distances count from here, so the content does not jump by the threshold.
void Scroller::onStartMoved() {
    takeTouchTarget();
    localDistance_ = localMovement_ = Point();
    recordContentPosition();
    dispatchEventWith(TouchEventType::TOUCH_MOVED_START);
    dispatchEventWith(ScrollerEventType::SCROLL_BEGAN);
}

void Scroller::onMoved() {
    takeTouchTarget();
    // The content moves before the event goes out, so listeners see its new position.
    localDistance_ = touchManager_->localDistance();
    localMovement_ = touchManager_->localMovement();
    scroll();
    dispatchEventWith(TouchEventType::TOUCH_MOVED);
}

void Scroller::onEnded() {
    takeTouchTarget();
    dispatchEventWith(TouchEventType::TOUCH_ENDED);
    // A drag ends as a scroll, never as a tap. Without a drag, the finger must lift from the
    // object it pressed, or no tap is sent.
    if (touchManager_->moved()) {
        stopScroll();
    } else if (touchTarget_ == touchBeganTarget_) {
        dispatchEventWith(TouchEventType::TAP, true, touchBeganTarget_);
    }
    touchBeganTarget_ = nullptr;
}

void Scroller::scroll() {
    if (!content_) return;
    // A tween still running on the content would pull against the finger.
    juggler_.removeTweens(content_.get());
    if (useScrollX_)
        content_->setX(calcScrollPosition(contentTouchBeganLocation_.x, localDistance_.x, contentMinX_, 0, true));
    if (useScrollY_)
        content_->setY(calcScrollPosition(contentTouchBeganLocation_.y, localDistance_.y, contentMinY_, 0, false));
}

void Scroller::stopScroll() { dispatchEventWith(ScrollerEventType::SCROLL_ENDED, true, touchTarget_); }

double Scroller::calcScrollPosition(double initial, double distance, double min, double max, bool) {
    // With a start of -50, a distance of -400 and a minimum of -200, the content stops at -200.
    // The clamp needs min <= max, which holds because the minimums are never above 0.
    return std::clamp(initial + distance, min, max);
}

}  // namespace orvo
