/*
 * Keeps the recipe list's content within bounds worked out from the view's and the content's
 * lengths. Adding a cell or a RESIZE event recomputes them in alignContentBounds();
 * calcScrollPosition() reads them during a drag, and stopScroll() slides the content back between
 * them. The lower bounds are inherited members while the upper ones belong to this class, so both
 * overrides must use its own maxima.
 */
#include "ui/factory/FactoryScroller.h"

#include <algorithm>

#include "eventType/ContainerEventType.h"
#include "platform/display/Quad.h"

namespace orvo {

FactoryScroller::FactoryScroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph,
                                 const std::string& scrollDirection, std::optional<platform::Rectangle> viewport,
                                 bool useAlignToCenter, std::int32_t spacing, Padding padding)
    : Scroller(juggler, pw, ph, scrollDirection, viewport),
      gridContainer_(std::make_shared<FactoryGridContainer>(
          juggler, scrollDirection == "horizontal" ? "left" : "top", spacing, padding)),
      useAlignToCenter_(useAlignToCenter) {
    add(gridContainer_);
    // The list's layout changed (a card grew, one was added): the bounds follow it.
    addEventListener(kq_display_internal::ContainerEventType::RESIZE,
                     [this](platform::Event&) { alignContentBounds(); });
}

void FactoryScroller::boundsOnAxis(double view, double content, bool alignToCenter, std::int32_t& min,
                                   std::int32_t& max) {
    // View 600 and content 900 give room -300, so the content moves between -300 and 0. Content of
    // 400 leaves room 200: both bounds become 100 when centring, else both stay 0.
    const auto room = std::int32_t(view - content);
    max = 0;
    min = std::min(0, room);
    if (alignToCenter && room > 0) min = max = room / 2;
}

// Only the limits change here; the content stays where it is until addSymbol(), a drag or
// stopScroll() moves it.
void FactoryScroller::alignContentBounds() {
    const platform::Rectangle bounds = gridContainer_->bounds();
    boundsOnAxis(pw_, bounds.width, useAlignToCenter_, contentMinX_, contentMaxX_);
    boundsOnAxis(ph_, bounds.height, useAlignToCenter_, contentMinY_, contentMaxY_);
}

void FactoryScroller::addSymbol(const std::shared_ptr<GridSymbol>& symbol, double delaySeconds) {
    gridContainer_->add(symbol, delaySeconds);
    alignContentBounds();
    // The new cell may have shifted the upper bound, so the position is set after the bounds are
    // recomputed.
    gridContainer_->setPosition(contentMaxX_, contentMaxY_);
}

void FactoryScroller::addTransparentBack() {
    // A second call replaces the earlier back instead of stacking another one.
    if (back_) back_->removeFromParent(true);
    back_ = std::make_shared<platform::Quad>(viewport_.width - BACK_SHORTER_BY, viewport_.height, 0xFFFFFF);
    back_->setAlpha(0);
    back_->setPosition(viewport_.x, viewport_.y);
    addChildAt(back_, 0);
}

void FactoryScroller::clear(bool dispose) {
    gridContainer_->clear(dispose);
    gridContainer_->setPosition(0, 0);
}

// The unnamed argument is the caller's upper bound, ignored in favour of this class's own. With
// bounds -300 and 0, a drag to 40 shows the content at 20, and one to -340 shows it at -320.
double FactoryScroller::calcScrollPosition(double initial, double distance, double min, double, bool horizontal) {
    const double max = horizontal ? contentMaxX_ : contentMaxY_;
    const double position = initial + distance;
    if (position > max) return max + (position - max) / 2;
    if (position < min) return min + (position - min) / 2;
    return position;
}

// The list takes touches again only once the content is back within its bounds.
void FactoryScroller::stopScroll() {
    setTouchable(false);
    // std::clamp needs min <= max, which boundsOnAxis() ensures. The tween runs even when the
    // content is already within bounds, so touches pause for SETTLE_SECONDS either way.
    const double x = std::clamp(gridContainer_->x(), double(contentMinX_), double(contentMaxX_));
    const double y = std::clamp(gridContainer_->y(), double(contentMinY_), double(contentMaxY_));
    platform::TweenOptions options;
    options.onComplete = lifetime_.guard([this] { setTouchable(true); });
    juggler_.tween(gridContainer_, SETTLE_SECONDS, {{"x", x}, {"y", y}}, std::move(options));
    Scroller::stopScroll();
}

}  // namespace orvo
