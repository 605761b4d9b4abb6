#pragma once

#include <cstdint>

namespace platform {

// One corner of a drawn triangle: position, colour (straight alpha) and texture coordinates (0..1).
// The layout equals SDL's vertex so that batches go to the renderer without copying.
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

inline Vertex makeVertex(float x, float y, std::uint32_t rgb, double alpha, float u = 0, float v = 0) {
    Vertex vx;
    vx.x = x;
    vx.y = y;
    vx.r = std::uint8_t((rgb >> 16) & 0xFF);
    vx.g = std::uint8_t((rgb >> 8) & 0xFF);
    vx.b = std::uint8_t(rgb & 0xFF);
    vx.a = std::uint8_t(alpha <= 0 ? 0 : alpha >= 1 ? 255 : int(alpha * 255 + 0.5));
    vx.u = u;
    vx.v = v;
    return vx;
}

}  // namespace platform
