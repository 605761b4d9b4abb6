#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "ui/gage/GageBody.h"

namespace orvo {

// A bar gauge: the bar slides under a fixed mask of its own size, so the filled part runs from the
// left edge to ratio x the bar's width, and the label says where the value stands in min..max.
// Values are 64-bit, as the player's quantities are. Moving the bar and setting the label is all an
// update does; the shapes are drawn once by whoever made them.
class BarGageBody : public GageBody {
public:
    // bar may be null for a body that draws its own; the holder and its mask then stay empty.
    BarGageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
                const platform::TextFormat& labelFmt, std::shared_ptr<platform::DisplayObject> bar,
                std::int64_t initialValue, std::int64_t min, std::int64_t max);

    // The time bar of the map's panels and detail bars: a black pill at 70 % opacity under a blue
    // (0x0066CC) pill of the same shape, the label in the shared white bitmap-number format.
    static std::shared_ptr<BarGageBody> makePill(std::int32_t pw, std::int32_t ph, std::int64_t initialValue,
                                                 std::int64_t min, std::int64_t max);

    // Stores the value and shows it: the bar at (value - min) / (max - min), the label as labelStr,
    // or "value - min/max - min" when labelStr is empty.
    void updateValue(std::int64_t showingValue, const std::string& labelStr = "");
    // Shows the bar at the given ratio and the label as updateValue would, with the last stored
    // value; stores nothing.
    void updateByRatio(double showingRatio, const std::string& labelStr = "");
    // A tween's last word: the same as updateValue.
    void complete(std::int64_t showingValue, const std::string& labelStr = "");

    // Writing stores only; the next update draws with them.
    std::int64_t min() const { return min_; }
    void setMin(std::int64_t value) { min_ = value; }
    std::int64_t max() const { return max_; }
    void setMax(std::int64_t value) { max_ = value; }
    // The value and ratio of the last updateValue (or the constructor).
    std::int64_t showingValue() const { return showingValue_; }
    double showingRatio() const { return showingRatio_; }

    // Callers move the holder to inset the bar inside the back.
    const std::shared_ptr<platform::Sprite>& barHolder() const { return barHolder_; }
    const std::shared_ptr<platform::DisplayObject>& bar() const { return bar_; }
    const std::shared_ptr<platform::DisplayObject>& barMask() const { return barHolder_->mask(); }
    // Disposes the mask in use and clips the holder with the given one (in the holder's coordinates).
    void setBarMask(std::shared_ptr<platform::DisplayObject> mask);

    // Where the bar's left edge goes for a ratio: (ratio - 1) x barWidth truncated towards zero and
    // never above 0, so a ratio over 1 shows a full bar and one below 0 an empty one. A ratio that is
    // not a number (min equal to max) also shows a full bar.
    static double barOffset(double ratio, double barWidth);
    // (value - min) / (max - min), worked out in reals so that no 64-bit difference overflows.
    static double ratioOf(std::int64_t value, std::int64_t min, std::int64_t max);

private:
    void placeBar(double ratio);
    void showLabel(const std::string& labelStr);

    std::shared_ptr<platform::Sprite> barHolder_;
    std::shared_ptr<platform::DisplayObject> bar_;
    std::int64_t min_;
    std::int64_t max_;
    std::int64_t showingValue_ = 0;
    double showingRatio_ = 0;
};

}  // namespace orvo
