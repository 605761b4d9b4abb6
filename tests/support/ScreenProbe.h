#pragma once

#include <cstdint>

#include "platform/media/BitmapData.h"
#include "platform/media/PixelRect.h"

namespace orvo::test {

// Reading a rendered screen: the colour of one pixel, and how much of an area is drawn on.
struct Rgb {
    int r, g, b;
};

inline Rgb rgbAt(const platform::BitmapData& shot, int x, int y) {
    const std::uint32_t pixel = shot.getPixel32(x, y);
    return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
}

// How many pixels of a rectangle differ from the plain background colour at (plainX, plainY): text,
// pictures and anything drawn make a region busy, an empty background leaves it at 0.
inline int busyPixels(const platform::BitmapData& shot, const platform::PixelRect& area, int plainX, int plainY) {
    const std::uint32_t plain = shot.getPixel32(plainX, plainY);
    int busy = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) busy += shot.getPixel32(x, y) != plain ? 1 : 0;
    return busy;
}

}  // namespace orvo::test
