/*
 * Stacks a back and a label in that order, so the label is drawn on top, and converts real values
 * to the whole numbers a gauge shows.
 */
#include "ui/gage/GageBody.h"

#include <cmath>
#include <limits>

namespace orvo {

GageBody::GageBody(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::DisplayObject> back,
                   const platform::TextFormat& labelFmt)
    : pw_(pw), ph_(ph), back_(std::move(back)) {
    if (back_) {
        back_->setTouchable(false);
        addChild(back_);
    }
    // Copied so that centring the label leaves the caller's format, which may be shared,
    // unchanged.
    platform::TextFormat format = labelFmt;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    labelTF_ = std::make_shared<platform::TextField>(pw, ph, "", format);
    labelTF_->setTouchable(false);
    addChild(labelTF_);
}

std::int64_t GageBody::truncate(double value) {
    // 2^63 is exactly representable; every double below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    // -2^63 itself fits the type, so only values below it are held; 2^63 does not fit, hence >=
    // above.
    if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace orvo
