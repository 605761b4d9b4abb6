/*
 * Turns touches and programmed moves into position and scale changes of one content object. Each
 * touch event first refreshes the finger location and the viewport's corners on screen, then goes
 * to the one-finger or two-finger path, which tests the wanted change against those corners or the
 * scale limits before applying it. Camera moves, snap-backs and scale returns are tweens on the
 * same content, so a new touch or camera move stops them before it takes over. Content has to be
 * added for anything to move, and start() has to be called before touches are heard.
 */
#include "toolkit/display/MultiTouchContainer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "platform/core/Log.h"

namespace orvo {

using platform::Point;
using platform::Touch;
using platform::TouchPhase;

// The drag threshold is a hundredth of the pixel width, cut to a whole number: 1280 pixels give
// 12.
MultiTouchContainer::MultiTouchContainer(platform::Scheduler& juggler, double screenWidth, double screenHeight,
                                         double viewportPixelWidth, bool verbose)
    : juggler_(juggler),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      verbose_(verbose),
      back_(std::make_shared<platform::Quad>(screenWidth, screenHeight, BACK_COLOR)),
      minGlobalDistance_(std::int32_t(viewportPixelWidth * 0.01)) {
    // Hidden until start: a hidden back catches no touches, so the camera stays still until then.
    back_->setVisible(false);
    addChild(back_);
}

void MultiTouchContainer::addContent(const std::shared_ptr<platform::DisplayObject>& content) {
    if (content_ || !content) return;
    content_ = content;
    addChild(content_);
}

// May be called again to change the limits; the touch listener is added only the first time, so
// one touch is not handled twice. A ratio of 1.5 gives scales from 0.75 to 3 and a margin of 60; a
// ratio of zero or less counts as 1.
void MultiTouchContainer::start(bool useScaleLimit, bool useViewport, double ratio) {
    useScaleLimit_ = useScaleLimit;
    useViewport_ = useViewport;
    ratio_ = ratio > 0 ? ratio : 1;
    minScale_ = MIN_SCALE_RATIO * ratio_;
    maxScale_ = MAX_SCALE_RATIO * ratio_;
    margin_ = std::uint32_t(40 * ratio_);
    if (!started_) addEventListener(platform::TouchEvent::kType, [this](platform::Event& e) {
        onTouch(static_cast<platform::TouchEvent&>(e));
    });
    started_ = true;
    back_->setVisible(true);
}

// A content point appears at position + point * scale, so the position is the screen centre minus
// the scaled point. On a 1280 wide screen at scale 0.5, mapX 1000 gives 640 - 500 = 140. The scale
// is left as it is.
void MultiTouchContainer::moveToCenter(double mapX, double mapY) {
    if (!content_) return;
    const double scale = content_->scaleX();
    content_->setX(double(int(int(screenWidth_ * 0.5) - mapX * scale)));
    content_->setY(double(int(int(screenHeight_ * 0.5) - mapY * scale)));
}

void MultiTouchContainer::moveCameraTo(double mapX, double mapY, double scale, double durationSeconds,
                                       std::function<void()> onComplete, const std::string& transition) {
    const Point centre(double(int(screenWidth_ * 0.5)), double(int(screenHeight_ * 0.5)));
    moveCameraTo(mapX, mapY, centre, scale, durationSeconds, std::move(onComplete), transition);
}

void MultiTouchContainer::moveCameraTo(double mapX, double mapY, const platform::Point& screenPoint, double scale,
                                       double durationSeconds, std::function<void()> onComplete,
                                       const std::string& transition) {
    // With no content there is nothing to move, but the caller may be waiting, so the completion
    // runs at once; ZOOM_IN_COMPLETE is not sent in this case.
    if (!content_) {
        if (onComplete) onComplete();
        return;
    }
    // The completion of a move cut short may start another move; that one is cut short in turn,
    // so that no completion is lost under the new one.
    do {
        stopContentTweens();
    } while (cameraMoveId_ != 0);
    cameraMoveComplete_ = std::move(onComplete);
    // The target uses the final scale, not the present one: for screen x 640, mapX 1000 and scale
    // 2 the content ends at -1360.
    const double x = double(int(screenPoint.x - mapX * scale));
    const double y = double(int(screenPoint.y - mapY * scale));
    platform::TweenOptions options;
    options.transition = transition;
    options.onUpdate = lifetime_.guard([this] { resizeContent(); });
    options.onComplete = lifetime_.guard([this] {
        // Cleared first, so cameraMoving() is already false in the completion and a move started
        // there keeps its own id.
        cameraMoveId_ = 0;
        finishCameraMove();
    });
    cameraMoveId_ =
        juggler_.tween(content_, durationSeconds, {{"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}}, options);
}

// Snap-backs and scale returns are dropped halfway with no further call; only a camera move has a
// completion to honour.
void MultiTouchContainer::stopContentTweens() {
    if (!content_) return;
    juggler_.removeTweens(content_.get());
    if (cameraMoveId_ == 0) return;
    // Zeroed before the completion runs. If that starts another move, its new id stays set, which
    // is what the loop in moveCameraTo looks for.
    cameraMoveId_ = 0;
    finishCameraMove();
}

// Shared by moves that run out and moves cut short. The completion runs before the event, so
// listeners of ZOOM_IN_COMPLETE may find the next move already under way.
void MultiTouchContainer::finishCameraMove() {
    // Taken out first: the completion may start the next move.
    auto complete = std::move(cameraMoveComplete_);
    // A moved-from std::function has no specified content, so it is emptied explicitly; otherwise
    // an old completion could run again.
    cameraMoveComplete_ = nullptr;
    resizeContent();
    if (complete) complete();
    dispatchEventWith(ZOOM_IN_COMPLETE);
}

void MultiTouchContainer::resizeContent() {
    if (content_) content_->dispatchEventWith(RESIZE);
}

void MultiTouchContainer::onTouch(platform::TouchEvent& event) {
    const std::vector<std::shared_ptr<Touch>> touches = event.getTouches(this);
    if (touches.empty()) {
        touched_ = false;
        return;
    }
    if (!content_) return;
    // Locations are taken relative to the container, not the content, so they do not shift as the
    // content moves under the finger.
    globalLocation0_ = touches[0]->getLocation(this);
    updateViewportCorners();
    if (touches.size() == 1) {
        onSingleTouch(*touches[0]);
    } else if (touches.size() == 2) {
        onDoubleTouch(*touches[0], *touches[1]);
    }
    // Three or more fingers freeze the gesture until some lift.
}

// Maps the viewport's corners from content to container coordinates. The result is a snapshot: it
// goes stale once the content moves, so it is taken anew for each touch event.
void MultiTouchContainer::updateViewportCorners() {
    const platform::Matrix toScreen = content_->getTransformationMatrix(this);
    globalTopLeft_ = toScreen.transformPoint(viewport_.left(), viewport_.top());
    globalBottomRight_ = toScreen.transformPoint(viewport_.right(), viewport_.bottom());
}

void MultiTouchContainer::onSingleTouch(const Touch& touch) {
    switch (touch.phase()) {
        case TouchPhase::Began: onSingleBegan(); break;
        case TouchPhase::Moved: onSingleMoved(); break;
        case TouchPhase::Ended: onSingleEnded(); break;
        default: break;
    }
}

void MultiTouchContainer::onSingleBegan() {
    touched_ = true;
    // Stopped before the position is recorded, since both a running tween and a move's completion
    // could shift the content away from the recorded start.
    stopContentTweens();
    movingEnough_ = false;
    moved_ = false;
    globalBeganLocation0_ = globalLocation0_;
    recordContentPosition();
    verboseLog("single touch began");
    dispatchEventWith(SINGLE_TOUCH_BEGAN);
}

// Works from the position recorded at the start of the pan, not from step to step, so cutting to
// whole pixels does not add up. With a threshold of 12, a finger going from 100 to 115 starts the
// pan with no shift; at 120 the content has moved by 5.
void MultiTouchContainer::onSingleMoved() {
    Point distance = globalLocation0_ - globalBeganLocation0_;
    if (!movingEnough_ && distance.length() > minGlobalDistance_) {
        // The pan counts from here, so the content does not jump by the threshold.
        movingEnough_ = true;
        moved_ = true;
        globalBeganLocation0_ = globalLocation0_;
        distance = Point();
        verboseLog("pan started");
        dispatchEventWith(SINGLE_TOUCH_MOVE_START);
    }
    if (!moved_) return;
    const double newX = double(int(contentTouchBeganLocation_.x + distance.x));
    const double newY = double(int(contentTouchBeganLocation_.y + distance.y));
    const double dx = newX - content_->x();
    const double dy = newY - content_->y();
    // Each axis is tested alone, so content stopped at a side edge still slides up and down. The
    // margin as tolerance lets an edge come that far into the screen before the pan is refused.
    if (isMovableX(dx, margin_)) content_->setX(newX);
    if (isMovableY(dy, margin_)) content_->setY(newY);
    content_->dispatchEventWith(SINGLE_TOUCH_MOVING);
}

void MultiTouchContainer::onSingleEnded() {
    movingEnough_ = false;
    touched_ = false;
    verboseLog("single touch ended");
    dispatchEventWith(TOUCH_ENDED, true);
    dispatchEventWith(SINGLE_TOUCH_ENDED);
    // A touch that never passed the threshold counts as a tap and is reported with the point where
    // it began.
    if (!moved_) content_->dispatchEventWith(EMPTY_TOUCH, false, globalBeganLocation0_);
    // The listeners above may have moved the content; the edges are read again.
    updateViewportCorners();
    // Called without arguments, the test has no tolerance: it fails as soon as a viewport edge
    // lies inside the screen, which the pan itself allowed up to the margin.
    if (!isMovableX()) moveInMarginX();
    if (!isMovableY()) moveInMarginY();
}

void MultiTouchContainer::onDoubleTouch(const Touch& first, const Touch& second) {
    globalLocation1_ = second.getLocation(this);
    const bool firstEnded = first.phase() == TouchPhase::Ended;
    const bool secondEnded = second.phase() == TouchPhase::Ended;
    if (first.phase() == TouchPhase::Began || second.phase() == TouchPhase::Began) {
        touched_ = true;
        stopContentTweens();
        movingEnough_ = false;
        globalBeganLocation0_ = globalLocation0_;
        globalBeganLocation1_ = globalLocation1_;
        verboseLog("multi touch began");
        dispatchEventWith(MULTI_TOUCH_BEGAN);
    }
    if (firstEnded && secondEnded) {
        movingEnough_ = false;
        afterDragResize();
        dispatchEventWith(MULTI_TOUCH_ENDED);
        return;
    }
    // Recording the content position together with the new anchor keeps the two in step; with only
    // one of them renewed, the next pan would jump.
    if (firstEnded || secondEnded) {
        // The finger that stays becomes the anchor of any further pan.
        globalBeganLocation0_ = firstEnded ? globalLocation1_ : globalLocation0_;
        recordContentPosition();
        dispatchEventWith(MULTI_TOUCH_ONE_ENDED);
    }
    if (first.phase() != TouchPhase::Moved && second.phase() != TouchPhase::Moved) return;
    const double distance0 = (globalLocation0_ - globalBeganLocation0_).length();
    const double distance1 = (globalLocation1_ - globalBeganLocation1_).length();
    // Either finger can start the pinch. The flag then stays set, so later steps count even when
    // they are smaller than the threshold.
    if (!movingEnough_ && (distance0 > minGlobalDistance_ || distance1 > minGlobalDistance_)) {
        movingEnough_ = true;
        dispatchEventWith(MULTI_TOUCH_MOVE_START);
    }
    if (!movingEnough_) return;
    pinchStep(first, second);
    resizeContent();
    dispatchEventWith(MULTI_TOUCH_MOVING);
}

// Compares the finger spacing with that of the previous event, so factors multiply up over the
// gesture. A spacing going from 200 to 220 gives 1.1; with a ratio of 2 the change is halved, to
// 1.05.
void MultiTouchContainer::pinchStep(const Touch& first, const Touch& second) {
    const double previousSpacing =
        Point::distance(first.getPreviousLocation(this), second.getPreviousLocation(this));
    // Fingers that stood on one point give no factor; such a step changes nothing.
    if (previousSpacing <= 0) return;
    double factor = Point::distance(globalLocation0_, globalLocation1_) / previousSpacing;
    factor = 1 + (factor - 1) / ratio_;
    factor = limitedPinchFactor(factor);
    scalePivotPoint_ = pinchPivot(factor);
    scaleAt(factor, scalePivotPoint_);
}

// A step that would cross a limit is dropped whole, not shortened: at scale 1.95 with a maximum of
// 2, a factor of 1.1 becomes 1. Only the direction of the step is checked, so content already
// outside the limits can still be pinched back.
double MultiTouchContainer::limitedPinchFactor(double factor) const {
    if (!useScaleLimit_) return factor;
    const double next = content_->scaleX() * factor;
    if (factor < 1 && next < minScale_) return 1;
    if (factor > 1 && next > maxScale_) return 1;
    return factor;
}

Point MultiTouchContainer::pinchPivot(double factor) const {
    Point pivot(double(int((globalLocation0_.x + globalLocation1_.x) * 0.5)),
                double(int((globalLocation0_.y + globalLocation1_.y) * 0.5)));
    if (!useScaleLimit_ || factor >= 1) return pivot;
    // Zooming out about an edge the viewport already reached pushes that edge back outwards
    // instead of drawing it further into the screen.
    if (globalBottomRight_.x < screenWidth_ + 1) pivot.x = screenWidth_;
    else if (globalTopLeft_.x > -1) pivot.x = 0;
    if (globalTopLeft_.y > -1) pivot.y = 0;
    else if (globalBottomRight_.y < screenHeight_ + 1) pivot.y = screenHeight_;
    return pivot;
}

// Moves the pivot to the origin, scales, and moves it back, so the pivot stays put on screen. With
// x 100, pivot 300 and factor 1.5, the content goes to 300 - 200 * 1.5 = 0.
void MultiTouchContainer::scaleAt(double factor, const Point& pivot) {
    platform::Matrix m = content_->transformationMatrix();
    m.translate(-pivot.x, -pivot.y);
    m.scale(factor, factor);
    m.translate(pivot.x, pivot.y);
    content_->setTransformationMatrix(m);
}

void MultiTouchContainer::afterDragResize() {
    // Only the scale limit brings a pinch back; a developer run may reach any scale.
    if (!useScaleLimit_) return;
    const double scale = content_->scaleX();
    const double target = std::clamp(scale, minScale_, maxScale_);
    // A scale within the limits needs no tween, and one of zero or less must not reach the
    // division below.
    if (target == scale || scale <= 0) return;
    // The point between the fingers stays where it is while the scale returns to the limit.
    const Point pivot((globalLocation0_.x + globalLocation1_.x) * 0.5,
                      (globalLocation0_.y + globalLocation1_.y) * 0.5);
    const double f = target / scale;
    // Each offset from the pivot grows by the same factor as the scale. Going from 0.4 to 0.5
    // gives 1.25, so with pivot 640 an x of 240 becomes 640 - 400 * 1.25 = 140.
    const double x = pivot.x - (pivot.x - content_->x()) * f;
    const double y = pivot.y - (pivot.y - content_->y()) * f;
    platform::TweenOptions options;
    options.onUpdate = lifetime_.guard([this] { resizeContent(); });
    juggler_.tween(content_, SETTLE_SECONDS, {{"x", x}, {"y", y}, {"scaleX", target}, {"scaleY", target}}, options);
}

// Tells whether the viewport, shifted by dx, still covers the screen's width to within the
// tolerance. On a 1280 wide screen with tolerance 40, the left edge may reach 40 and the right
// edge 1240. Without useViewport_ nothing is held, so no snap-back follows either.
bool MultiTouchContainer::isMovableX(double dx, double tolerance) const {
    if (!useViewport_) return true;
    if (globalTopLeft_.x + dx > tolerance) return false;
    return !(globalBottomRight_.x + dx < screenWidth_ - tolerance);
}

bool MultiTouchContainer::isMovableY(double dy, double tolerance) const {
    if (!useViewport_) return true;
    if (globalTopLeft_.y + dy > tolerance) return false;
    return !(globalBottomRight_.y + dy < screenHeight_ - tolerance);
}

// Shifts by the whole margin, not just the gap: with a margin of 40, a left edge at 15 ends at
// -25, out of sight. It relies on corners read just before the call.
void MultiTouchContainer::moveInMarginX() {
    double shift = 0;
    if (globalTopLeft_.x > 0) shift = -double(margin_);
    else if (globalBottomRight_.x < screenWidth_) shift = double(margin_);
    if (shift != 0) juggler_.tween(content_, SETTLE_SECONDS, {{"x", content_->x() + shift}});
}

void MultiTouchContainer::moveInMarginY() {
    double shift = 0;
    if (globalTopLeft_.y > 0) shift = -double(margin_);
    else if (globalBottomRight_.y < screenHeight_) shift = double(margin_);
    if (shift != 0) juggler_.tween(content_, SETTLE_SECONDS, {{"y", content_->y() + shift}});
}

void MultiTouchContainer::recordContentPosition() {
    contentTouchBeganLocation_ = Point(content_->x(), content_->y());
}

void MultiTouchContainer::verboseLog(const char* what) const {
    if (verbose_) platform::trace(std::string("camera: ") + what);
}

}  // namespace orvo
