#pragma once

#include <cstdint>

namespace orvo {

// The price, in speed-up coupons, of finishing a crop or filling an animal at once.
class CouponSkipPrice {
public:
    // An animal is filled for one coupon, however long it would still take.
    static constexpr std::int64_t ANIMAL_COUPONS = 1;

    CouponSkipPrice() = delete;

    // One coupon per minute left, rounded at ten seconds past the minute: 10 to 69 s cost 1, 70 to
    // 129 s cost 2, and the last 9 seconds are free.
    static std::int64_t forField(std::int64_t leftSeconds);
};

}  // namespace orvo
