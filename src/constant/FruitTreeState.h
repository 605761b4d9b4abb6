#pragma once

namespace orvo {

// Growth stages of a fruit tree, as stored in its record.
struct FruitTreeState {
    static constexpr unsigned GROWING = 1;
    static constexpr unsigned LARGE = 2;
    static constexpr unsigned HALF_FULL = 3;
    static constexpr unsigned FULL = 4;
};

}  // namespace orvo
