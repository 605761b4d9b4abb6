#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
}

namespace orvo {

class Me;

// The speed-up button of the growth and collecting pop-overs: the speed-up coupon's icon at half
// size with the price in coupons at its lower right, and the alert of a player without enough.
class CouponSkipButton {
public:
    static constexpr int COUPON_ICON_ID = 292;
    static constexpr double ICON_SCALE = 0.5;
    static constexpr int LABEL_SIZE = 72;
    // The price's box, in widths of the icon.
    static constexpr double LABEL_BOX_WIDTHS = 3;
    static constexpr const char* SHORT_TEXT = "아이템이 부족합니다.";

    CouponSkipButton() = delete;

    // The button, its pivot at its centre (a plain square when the icon atlas lacks the picture).
    static std::shared_ptr<platform::Button> make(const std::string& label);
    // True when the player holds the coupons; otherwise the shortage alert opens.
    static bool affordOrAlert(const Me& me, std::int64_t coupons);
};

}  // namespace orvo
