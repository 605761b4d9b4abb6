#pragma once
#include <cstdint>
#include <memory>
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/Scroller.h"

namespace orvo {

// A scroller that lets its content overshoot its ends with a rubber band of up to half the view,
// settles on a multiple of the grid gap after a flick, and culls the cells of a grid content at
// every step so that long lists stay cheap to draw.
class GridScroller : public Scroller {
public:
    static constexpr std::int32_t DEFAULT_GRID_GAP = 40;
    static constexpr double SETTLE_SECONDS = 0.1;
    static constexpr double GO_TO_SECONDS = 0.5;

    // A negative grid gap means the default.
    GridScroller(platform::Scheduler& juggler, std::int32_t pw, std::int32_t ph, const std::string& direction,
                 std::optional<platform::Rectangle> viewport = std::nullopt, std::int32_t gridGap = -1);

    void add(const std::shared_ptr<ContainerBase>& scrollable) override;
    // Shrinks the view on each scrolling axis to a content smaller than it (to centre a short list).
    void resize();
    void clear(bool dispose = true) override;
    // Brings a cell to the middle of the view, within the content's range.
    void goTo(const GridSymbol& symbol, bool useTween = false);
    void clipViewport();

    std::int32_t gridGap() const { return gridGap_; }
    std::int32_t bufferX() const { return std::int32_t(pw_ * 0.5); }
    std::int32_t bufferY() const { return std::int32_t(ph_ * 0.5); }
    // Where a scroll from position p by distance d comes to rest on one axis.
    double calcScrollStopPosition(double p, double d, double min, bool horizontal);

protected:
    void scroll() override;
    void stopScroll() override;
    double calcScrollPosition(double initial, double distance, double min, double max, bool horizontal) override;

private:
    double flickTarget(double position, double step, double min, std::int32_t extent, bool horizontal);

    std::int32_t gridGap_;
    // The settle and goTo tweens run on the content, which may outlive this scroller; their steps
    // reach the scroller only while this token lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvo
