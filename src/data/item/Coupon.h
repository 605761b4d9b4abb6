#pragma once

#include "data/item/Item.h"

namespace orvo {

// A special item such as the speed-up coupon. Coupons have no worth: xp, coin and lv are always 0.
class Coupon : public Item {
public:
    // The speed-up clock coupon that pays for finishing timers early.
    static constexpr const char* WATCH_KEY = "17_20";

    static std::shared_ptr<Coupon> create(const nlohmann::json& row);

    nlohmann::json toJSON() const override { return identityJSON(); }
};

}  // namespace orvo
