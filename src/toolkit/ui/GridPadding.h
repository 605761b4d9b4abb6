#pragma once
#include <cstdint>

namespace orvo {

// Insets of a list layout, in the order top, right, bottom, left.
struct GridPadding {
    std::int32_t topInset = 0, rightInset = 0, bottomInset = 0, leftInset = 0;

    std::int32_t top() const { return topInset; }
    std::int32_t right() const { return rightInset; }
    std::int32_t bottom() const { return bottomInset; }
    std::int32_t left() const { return leftInset; }
};

}  // namespace orvo
