/*
 * Projects positions given in cells and pixel heights onto a bitmap and fills the resulting
 * polygons and ellipses. Every projected point goes through at(), which the face builders use for
 * their corners; box() then shades three such faces and paints them. No depth is kept, so callers
 * must draw distant things before near ones.
 */
#include "IsoCanvas.h"

#include <algorithm>
#include <cmath>

namespace orvo::assets {
namespace {

constexpr double CELL_HALF_WIDTH = 50;
constexpr double CELL_HALF_HEIGHT = 25;
constexpr double RIM = 1.6;

// Moves every corner of a convex polygon towards its centre, for the inner fill of a rimmed face.
std::vector<PointD> shrunk(const std::vector<PointD>& points, double by) {
    PointD centre;
    for (const PointD& p : points) {
        centre.x += p.x / points.size();
        centre.y += p.y / points.size();
    }
    std::vector<PointD> inner;
    for (const PointD& p : points) {
        const double dx = centre.x - p.x;
        const double dy = centre.y - p.y;
        const double length = std::hypot(dx, dy);
        // A corner moves by pixels towards the centre, but at most half the way, so tiny faces
        // cannot turn inside out. With by = 1.6, a corner 10 pixels away moves 1.6 and one 2
        // pixels away moves 1.
        const double step = length > by * 2 ? by / length : 0.5;
        inner.push_back({p.x + dx * step, p.y + dy * step});
    }
    return inner;
}

}  // namespace

PointD IsoCanvas::at(double gx, double gy, double z) const {
    // Height is subtracted because y grows downwards. From the origin, (1, 0) lands at +50, +25
    // and (1, 1) at 0, +50; z = 10 lifts either by 10 pixels.
    return {origin_.x + CELL_HALF_WIDTH * (gx - gy), origin_.y + CELL_HALF_HEIGHT * (gx + gy) - z};
}

void IsoCanvas::face(const std::vector<PointD>& points, std::uint32_t argb) {
    fill(points, shade(argb, 0.62));
    fill(shrunk(points, RIM), argb);
}

void IsoCanvas::box(double gx0, double gy0, double gx1, double gy1, double z0, double z1, std::uint32_t argb) {
    // The visible sides lie on the far ends of the ranges, gy1 and gx1, which are nearest the
    // viewer.
    face(leftFace(gy1, gx0, gx1, z0, z1), shade(argb, 0.9));
    face(rightFace(gx1, gy0, gy1, z0, z1), shade(argb, 0.74));
    face(flat(gx0, gy0, gx1, gy1, z1), shade(argb, 1.08));
}

std::vector<PointD> IsoCanvas::leftFace(double gy, double gx0, double gx1, double z0, double z1) const {
    // Corners go round the rectangle, along the bottom and back along the top; another order would
    // make the outline cross itself.
    return {at(gx0, gy, z0), at(gx1, gy, z0), at(gx1, gy, z1), at(gx0, gy, z1)};
}

std::vector<PointD> IsoCanvas::rightFace(double gx, double gy0, double gy1, double z0, double z1) const {
    return {at(gx, gy0, z0), at(gx, gy1, z0), at(gx, gy1, z1), at(gx, gy0, z1)};
}

std::vector<PointD> IsoCanvas::flat(double gx0, double gy0, double gx1, double gy1, double z) const {
    return {at(gx0, gy0, z), at(gx1, gy0, z), at(gx1, gy1, z), at(gx0, gy1, z)};
}

// A circle on the ground appears twice as wide as high, so pass ry as half of rx for one.
void IsoCanvas::groundEllipse(double gx, double gy, double rx, double ry, std::uint32_t argb) {
    const PointD c = at(gx, gy);
    fillEllipse(target_, {int(std::lround(c.x - rx)), int(std::lround(c.y - ry)), int(std::lround(2 * rx)),
                          int(std::lround(2 * ry))},
                argb);
}

void IsoCanvas::ball(PointD centre, double rx, double ry, std::uint32_t argb) {
    const platform::PixelRect box{int(std::lround(centre.x - rx)), int(std::lround(centre.y - ry)),
                                  int(std::lround(2 * rx)), int(std::lround(2 * ry))};
    fillEllipse(target_, box, shade(argb, 0.62));
    // At 4 pixels or less in either direction the ball stays wholly in the rim colour.
    if (box.width > 4 && box.height > 4)
        fillEllipse(target_, {box.x + 1, box.y + 1, box.width - 2, box.height - 2}, argb);
}

std::uint32_t IsoCanvas::shade(std::uint32_t argb, double factor) {
    auto channel = [&](int shift) {
        const double value = ((argb >> shift) & 0xFF) * factor;
        // Clamping keeps a lightened channel from spilling into its neighbour: 255 * 1.08 would be
        // 275. Fractions are cut off, so 191 * 1.08 gives 206.
        return std::uint32_t(std::clamp(value, 0.0, 255.0)) << shift;
    };
    return (argb & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

// Alpha is blended like the colours; t = 0 gives a and t = 1 gives b.
std::uint32_t IsoCanvas::mix(std::uint32_t a, std::uint32_t b, double t) {
    auto channel = [&](int shift) {
        const double value = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return std::uint32_t(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Alpha must be 0 to 255, as higher bits are shifted out: 256 would become 0.
std::uint32_t IsoCanvas::withAlpha(std::uint32_t argb, std::uint32_t alpha) { return alpha << 24 | (argb & 0xFFFFFF); }

double speckle(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so large or negative coordinates are fine too. The
    // low 16 bits over 65536 keep the result below 1.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

}  // namespace orvo::assets
