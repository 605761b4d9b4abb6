#pragma once

#include <cstdint>
#include <limits>

#include "ui/gage/GageController.h"

namespace orvo {

// A controller with a span: it tells the ratio of the shown value in min..max and announces
// "GageMaxExceed" (not bubbling) on the first tween step that reaches max, then no more until
// resume(). The experience gauge rolls over into the next level on it. A value shown at once never
// announces it, even past max.
class MinMaxGageController : public GageController {
public:
    static constexpr const char* MAX_EXCEED = "GageMaxExceed";

    // max defaults to the largest 64-bit value: no maximum for the 64-bit quantities of the player.
    explicit MinMaxGageController(std::int64_t currentValue, std::int64_t min = 0,
                                  std::int64_t max = std::numeric_limits<std::int64_t>::max());

    // Writing stores only.
    std::int64_t min() const { return min_; }
    void setMin(std::int64_t value) { min_ = value; }
    std::int64_t max() const { return max_; }
    void setMax(std::int64_t value) { max_ = value; }

    // (showingValue - min) / (max - min), not held to 0..1; not a finite number when min equals max,
    // which a bar body draws full.
    double showingRatio() const;

    void resume() { exceed_ = false; }
    bool isExceed() const { return exceed_; }

protected:
    void updateStep() override;

private:
    std::int64_t min_;
    std::int64_t max_;
    bool exceed_ = false;
};

}  // namespace orvo
