#pragma once

namespace platform {

// A rectangle on the pixel grid: bitmap regions, packer placements and text bounds.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
