#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "helper/LifetimeToken.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Rectangle.h"
#include "toolkit/display/Padding.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "toolkit/ui/Scroller.h"

namespace orvo {

// The drag scroller of a factory's recipe list, over a FactoryGridContainer of its own. The content
// moves between its bounds: the upper bound 0 and the lower bound the view's length minus the
// content's; a content shorter than the view stands centred (both bounds half the difference)
// when useAlignToCenter is set. While the finger drags, the content follows it, by half the
// overshoot beyond a bound; when the finger lifts, the list takes no touches until the content
// has slid back within its bounds (0.1 s). The bounds follow the list's layout, so a card that
// grows or shrinks changes them.
class FactoryScroller : public Scroller {
public:
    static constexpr double SETTLE_SECONDS = 0.1;
    // The transparent back that catches drags leaves this much of the viewport's right side free.
    static constexpr double BACK_SHORTER_BY = 150;

    // scrollDirection "vertical" stacks the cells ("top"), "horizontal" lines them up ("left");
    // spacing and padding are the list's.
    FactoryScroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph, const std::string& scrollDirection,
                    std::optional<platform::Rectangle> viewport = std::nullopt, bool useAlignToCenter = true,
                    std::int32_t spacing = 0, Padding padding = Padding());

    const std::shared_ptr<FactoryGridContainer>& gridContainer() const { return gridContainer_; }
    // The bounds of the content's position.
    std::int32_t contentMaxX() const { return contentMaxX_; }
    std::int32_t contentMaxY() const { return contentMaxY_; }

    // Adds a cell to the list (shown after delaySeconds) and moves the content to its upper bound.
    void addSymbol(const std::shared_ptr<GridSymbol>& symbol, double delaySeconds = 0);
    // An invisible back at the viewport's origin, BACK_SHORTER_BY narrower than the viewport and as
    // high, behind the content, in place of the scroller's own back.
    void addTransparentBack();
    // Empties the list and puts the content back at 0, 0.
    void clear(bool dispose = true) override;

protected:
    void stopScroll() override;
    double calcScrollPosition(double initial, double distance, double min, double max, bool horizontal) override;

private:
    void alignContentBounds();
    static void boundsOnAxis(double view, double content, bool alignToCenter, std::int32_t& min, std::int32_t& max);

    std::shared_ptr<FactoryGridContainer> gridContainer_;
    bool useAlignToCenter_;
    std::int32_t contentMaxX_ = 0;
    std::int32_t contentMaxY_ = 0;
    LifetimeToken lifetime_;
};

}  // namespace orvo
