#pragma once

namespace orvo {

// A cell of the farm's grid. z, the depth diagonal, is what the map draws by.
struct GridPoint {
    int x = 0;
    int y = 0;

    constexpr int z() const { return x + y; }
    constexpr void setTo(int newX, int newY) {
        x = newX;
        y = newY;
    }
    bool operator==(const GridPoint&) const = default;
};

}  // namespace orvo
