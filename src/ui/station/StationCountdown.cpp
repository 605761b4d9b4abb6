/*
 * Prints a given number of seconds as a clock text on a rounded plate whose ends are half circles.
 * Nothing here counts down by itself: the owner calls show with each new value.
 */
#include "ui/station/StationCountdown.h"

#include <algorithm>
#include <limits>

#include "helper/TimeStringHelper.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kBackAlpha = 0.7;
constexpr int kLabelSize = 30;
constexpr std::uint32_t kLabelColor = 0xFFFFFF;
}  // namespace

StationCountdown::StationCountdown()
    : GageBody(WIDTH, HEIGHT, ShapeHelper::makeRoundRect(WIDTH, HEIGHT, HEIGHT / 2.0, 0x000000, kBackAlpha),
               SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_PLAIN), kLabelSize, kLabelColor,
                                    platform::TextHAlign::Center)) {
    setTouchable(false);
}

void StationCountdown::show(std::int64_t secondsLeft) {
    // The clamp comes before the narrowing to int: -5 becomes 0, and a value above the int maximum
    // stays at that maximum.
    const auto clamped = std::clamp<std::int64_t>(secondsLeft, 0, std::numeric_limits<int>::max());
    labelTF()->setText(TimeStringHelper::getHourMinSecondStr(static_cast<int>(clamped)));
}

}  // namespace orvo
