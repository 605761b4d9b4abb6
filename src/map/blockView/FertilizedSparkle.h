#pragma once

#include <vector>

#include "platform/core/Scheduler.h"

namespace orvo {

class BlockView;

// The sparkle of a fertilised grower: each call of show() adds the one-shot effect "effect_1" to the
// view half a second later, over the middle of its footprint. The pending calls hold the view
// weakly and are cancelled when the view is taken off the map, so no sparkle reaches a view that
// is gone.
class FertilizedSparkle {
public:
    static constexpr double DELAY_SECONDS = 0.5;
    // Units of height per cell of the view's width at which the sparkle stands.
    static constexpr double HEIGHT_PER_CELL = 25;

    FertilizedSparkle() = default;
    ~FertilizedSparkle();
    FertilizedSparkle(const FertilizedSparkle&) = delete;
    FertilizedSparkle& operator=(const FertilizedSparkle&) = delete;

    void show(BlockView& view);
    // Drops every sparkle not yet shown.
    void cancel();
    // Sparkles asked for and not yet shown.
    int pending() const;

private:
    void forgetFinished();

    std::vector<platform::ScheduleId> calls_;
};

}  // namespace orvo
