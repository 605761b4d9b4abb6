#pragma once
#include <cstdint>

namespace orvo {

// Four insets of a list layout (the grids and the recipe list), in the order top, right, bottom, left.
class Padding {
public:
    explicit Padding(std::int32_t top = 0, std::int32_t right = 0, std::int32_t bottom = 0, std::int32_t left = 0)
        : top_(top), right_(right), bottom_(bottom), left_(left) {}

    std::int32_t top() const { return top_; }
    std::int32_t right() const { return right_; }
    std::int32_t bottom() const { return bottom_; }
    std::int32_t left() const { return left_; }
    void setTop(std::int32_t v) { top_ = v; }
    void setRight(std::int32_t v) { right_ = v; }
    void setBottom(std::int32_t v) { bottom_ = v; }
    void setLeft(std::int32_t v) { left_ = v; }

private:
    std::int32_t top_, right_, bottom_, left_;
};

}  // namespace orvo
