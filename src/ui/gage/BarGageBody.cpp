/*
 * Turns a value in min..max into a bar position under a mask and a label text. updateValue stores
 * the value and its ratio before drawing, while updateByRatio draws the ratio it is given and
 * leaves the stored pair alone; both end in placeBar and showLabel. The constructor calls
 * updateValue last, because that needs the bar, the span and the label in place.
 */
#include "ui/gage/BarGageBody.h"

#include <cmath>
#include <limits>

#include "conf/TextManager.h"
#include "platform/display/Quad.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {
namespace {

// value - min as the label writes it; a difference past the 64-bit range is held at its end.
std::int64_t span(std::int64_t value, std::int64_t min) {
    std::int64_t difference = 0;
    // With min at -1 and value at the largest 64-bit number the subtraction overflows, and value >
    // min picks the upper end.
    if (!__builtin_sub_overflow(value, min, &difference)) return difference;
    return value > min ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

BarGageBody::BarGageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
                         const platform::TextFormat& labelFmt, std::shared_ptr<platform::DisplayObject> bar,
                         std::int64_t initialValue, std::int64_t min, std::int64_t max)
    : GageBody(pw, ph, std::move(back), labelFmt),
      barHolder_(std::make_shared<platform::Sprite>()),
      bar_(std::move(bar)),
      min_(min),
      max_(max) {
    barHolder_->setTouchable(false);
    double barWidth = 0, barHeight = 0;
    if (bar_) {
        barHolder_->addChild(bar_);
        barWidth = bar_->width();
        barHeight = bar_->height();
    }
    // The mask belongs to the holder, not to the bar, so it stays put while placeBar slides the
    // bar beneath it.
    barHolder_->setMask(std::make_shared<platform::Quad>(barWidth, barHeight));
    // The label lies over the bar.
    addChildAt(barHolder_, getChildIndex(labelTF().get()));
    updateValue(initialValue);
}

std::shared_ptr<BarGageBody> BarGageBody::makePill(std::int32_t pw, std::int32_t ph, std::int64_t initialValue,
                                                   std::int64_t min, std::int64_t max) {
    constexpr std::uint32_t BLACK = 0x000000;
    constexpr std::uint32_t BLUE = 0x0066CC;
    constexpr double BACK_ALPHA = 0.7;
    auto back = ShapeHelper::makeRoundRect_2(nullptr, pw, ph, ph / 2.0, BLACK, BACK_ALPHA);
    auto bar = ShapeHelper::makeRoundRect_2(nullptr, pw, ph, ph / 2.0, BLUE);
    return std::make_shared<BarGageBody>(pw, ph, std::move(back), TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(),
                                         std::move(bar), initialValue, min, max);
}

void BarGageBody::updateValue(std::int64_t showingValue, const std::string& labelStr) {
    showingValue_ = showingValue;
    showingRatio_ = ratioOf(showingValue, min_, max_);
    placeBar(showingRatio_);
    showLabel(labelStr);
}

// After updateValue(30) on a span of 0 to 100, a call with 0.5 and no label draws half a bar over
// "30/100", and showingRatio() stays 0.3.
void BarGageBody::updateByRatio(double showingRatio, const std::string& labelStr) {
    placeBar(showingRatio);
    showLabel(labelStr);
}

void BarGageBody::complete(std::int64_t showingValue, const std::string& labelStr) {
    updateValue(showingValue, labelStr);
}

void BarGageBody::setBarMask(std::shared_ptr<platform::DisplayObject> mask) {
    // old refers to the holder's own pointer, so it must be disposed before setMask puts another
    // mask there.
    if (const auto& old = barHolder_->mask()) old->dispose();
    barHolder_->setMask(std::move(mask));
}

double BarGageBody::barOffset(double ratio, double barWidth) {
    // A zero span divides by zero; converting that to a whole number is undefined, so it is drawn
    // full here by rule. Kept as a real, the truncated offset never needs an integer type.
    if (!std::isfinite(ratio)) return 0;
    // For a bar 200 wide, a ratio of 0.25 gives -150 and leaves 50 units visible; 1.5 gives 100,
    // which is held at 0.
    const double offset = std::trunc((ratio - 1) * barWidth);
    return offset > 0 ? 0 : offset;
}

// A value of 30 in 10..50 gives 20 / 40 = 0.5. With min equal to max the result is NaN when value
// equals them too and infinite otherwise; barOffset catches both.
double BarGageBody::ratioOf(std::int64_t value, std::int64_t min, std::int64_t max) {
    return (static_cast<double>(value) - static_cast<double>(min)) /
           (static_cast<double>(max) - static_cast<double>(min));
}

void BarGageBody::placeBar(double ratio) {
    if (bar_) bar_->setX(barOffset(ratio, bar_->width()));
}

void BarGageBody::showLabel(const std::string& labelStr) {
    if (!labelStr.empty()) {
        labelTF()->setText(labelStr);
        return;
    }
    // Both numbers are counted from min: 30 in 10..50 reads "20/40".
    labelTF()->setText(std::to_string(span(showingValue_, min_)) + "/" + std::to_string(span(max_, min_)));
}

}  // namespace orvo
