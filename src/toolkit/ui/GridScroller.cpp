/*
 * Bends content positions that run past the ends, and brings the content to rest on a multiple of
 * the grid gap. stopScroll() and goTo() both get their target from calcScrollStopPosition() and
 * move the content there, by tween or at once. Dragging and tweening both call clipViewport() as
 * they go, so the visible cells follow the position.
 */
#include "toolkit/ui/GridScroller.h"

#include <algorithm>
#include <cmath>
#include "toolkit/ui/ScrollerEventType.h"

namespace orvo {

namespace {
constexpr double kRubberBand = 0.25;
// Each unit of speed carries a tenth of the view, so 10 is one whole view.
constexpr int kMaxFlickSpeed = 10;
}  // namespace

GridScroller::GridScroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph,
                           const std::string& direction, std::optional<platform::Rectangle> viewport,
                           std::int32_t gridGap)
    // A gap of 0 could never be rested on; it gets the default like a negative one.
    : Scroller(juggler, pw, ph, direction, viewport), gridGap_(gridGap > 0 ? gridGap : DEFAULT_GRID_GAP) {}

void GridScroller::add(const std::shared_ptr<ContainerBase>& scrollable) {
    Scroller::add(scrollable);
    updateContentBounds();
}

void GridScroller::resize() {
    if (!content_) return;
    const platform::Rectangle bounds = content_->bounds();
    std::int32_t w = pw_, h = ph_;
    // In a view 500 wide, content 300 wide narrows it to 300 and content 800 wide leaves it at
    // 500.
    if (useScrollX_ && bounds.width < w) w = std::int32_t(bounds.width);
    if (useScrollY_ && bounds.height < h) h = std::int32_t(bounds.height);
    updateBounds(w, h);
    addBack();
}

void GridScroller::clear(bool dispose) {
    Scroller::clear(dispose);
    if (auto* grid = dynamic_cast<GridContainer*>(content_.get())) grid->clear(dispose);
    // Content that stays would otherwise be refilled at the old scroll offset.
    if (content_) content_->setPosition(0, 0);
}

void GridScroller::clipViewport() {
    if (auto* grid = dynamic_cast<GridContainer*>(content_.get())) grid->hideOutsideSymbols(pw_, ph_);
}

// Past an end a quarter of the overshoot counts, up to the buffer. In a view 400 wide with min
// -600 and max 0, -800 becomes -650 and 100 becomes 25.
double GridScroller::calcScrollPosition(double initial, double distance, double min, double max, bool horizontal) {
    const double buffer = horizontal ? bufferX() : bufferY();
    double v = initial + distance;
    if (v < min) return std::max(min + (v - min) * kRubberBand, min - buffer);
    if (v > max) return std::min(max + (v - max) * kRubberBand, buffer);
    return v;
}

double GridScroller::calcScrollStopPosition(double p, double d, double min, bool horizontal) {
    // Halves round up: -2.5 gaps rests at -2 gaps.
    double v = std::floor((p + d) / gridGap_ + 0.5) * gridGap_;
    // The ends win over the gap: with a gap of 40 and min -150, -155 rounds to -160 but rests at
    // -150.
    v = std::max(std::min(v, 0.0), min);
    return calcScrollPosition(v, 0, min, 0, horizontal);
}

void GridScroller::scroll() {
    Scroller::scroll();
    clipViewport();
}

// A step of 35 in a view of 400 gives speed 3 and carries 120 further; a step below 10 either way
// adds nothing, leaving only the rounding to the gap.
double GridScroller::flickTarget(double position, double step, double min, std::int32_t extent, bool horizontal) {
    const int speed = std::clamp(int(step / 10), -kMaxFlickSpeed, kMaxFlickSpeed);
    const double distance = double(int(speed * extent * 0.1));
    return calcScrollStopPosition(position, distance, min, horizontal);
}

void GridScroller::stopScroll() {
    if (!content_) return;
    // Taps during the settle land on the back and find no cell.
    content_->setTouchable(false);
    platform::TweenValues targets;
    if (useScrollX_) targets.push_back({"x", flickTarget(content_->x(), localMovement_.x, contentMinX_, pw_, true)});
    if (useScrollY_) targets.push_back({"y", flickTarget(content_->y(), localMovement_.y, contentMinY_, ph_, false)});
    platform::TweenOptions options;
    options.transition = "easeOut";
    std::weak_ptr<bool> alive = alive_;
    options.onUpdate = [this, alive] {
        if (!alive.expired()) clipViewport();
    };
    std::weak_ptr<platform::DisplayObject> settling = content_;
    // The target is copied now, because touchTarget_ may have changed by the time the settle ends.
    options.onComplete = [this, alive, settling, target = touchTarget_] {
        // The content becomes touchable again even when the list that scrolled it is gone.
        if (auto content = settling.lock()) content->setTouchable(true);
        if (alive.expired()) return;
        clipViewport();
        dispatchEventWith(ScrollerEventType::SCROLL_ENDED, true, target);
    };
    juggler_.tween(content_, SETTLE_SECONDS, targets, options);
}

void GridScroller::goTo(const GridSymbol& symbol, bool useTween) {
    if (!content_) return;
    // A settle or an earlier goTo still running would carry the content away from the cell; the
    // settle cut short here would also leave the cells untouchable.
    juggler_.removeTweens(content_.get());
    content_->setTouchable(true);
    // A drag during the move would work against the tween; finish gives the touches back.
    setTouchable(false);
    // An axis that does not scroll goes to 0.
    double targetX = 0, targetY = 0;
    if (useScrollX_) {
        // A cell 100 wide at x 600 in a view of 400 wants -450. Passing the difference from the
        // present position makes the stop rule round exactly that, to -440 with a gap of 40, so
        // the cell may sit slightly off centre.
        const double wanted = double(int(-symbol.x() + (pw_ - symbol.pw()) * 0.5));
        targetX = calcScrollStopPosition(content_->x(), wanted - content_->x(), contentMinX_, true);
    }
    if (useScrollY_) {
        const double wanted = double(int(-symbol.y() + (ph_ - symbol.ph()) * 0.5));
        targetY = calcScrollStopPosition(content_->y(), wanted - content_->y(), contentMinY_, false);
    }
    std::weak_ptr<bool> alive = alive_;
    // Shared by the jump and the tween; unlike the settle it sends no SCROLL_ENDED.
    auto finish = [this, alive] {
        if (alive.expired()) return;
        setTouchable(true);
        clipViewport();
    };
    if (!useTween) {
        content_->setPosition(targetX, targetY);
        finish();
        return;
    }
    platform::TweenOptions options;
    options.onUpdate = [this, alive] {
        if (!alive.expired()) clipViewport();
    };
    options.onComplete = finish;
    juggler_.tween(content_, GO_TO_SECONDS, {{"x", targetX}, {"y", targetY}}, options);
}

}  // namespace orvo
