#pragma once

#include <string_view>

namespace orvo {

// Category names of the inventory screens: crops, factory and animal products, coupons, or all.
struct ItemType {
    static constexpr std::string_view ALL = "all";
    static constexpr std::string_view FRUIT = "fruit";
    static constexpr std::string_view PRODUCT = "product";
    static constexpr std::string_view SPECIAL = "special";
};

}  // namespace orvo
