/*
 * Clamps a negative time to zero, then rounds in whole-number division: 130 s gives (130 + 50) /
 * 60 = 3 coupons.
 */
#include "ui/panel/CouponSkipPrice.h"

#include <algorithm>

namespace orvo {

namespace {
constexpr std::int64_t ROUNDING_SECONDS = 50;
constexpr std::int64_t MINUTE = 60;
}  // namespace

std::int64_t CouponSkipPrice::forField(std::int64_t leftSeconds) {
    return (std::max<std::int64_t>(leftSeconds, 0) + ROUNDING_SECONDS) / MINUTE;
}

}  // namespace orvo
