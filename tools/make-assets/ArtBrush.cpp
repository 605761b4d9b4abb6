/*
 * Draws soft-edged shapes into a bitmap. Each shape is reduced to a bounding box, a test for
 * whether a point lies inside, and a colour; the general fill clips the box, samples the test and
 * blends the result, so it is the one place that writes pixels. A box that is too small cuts the
 * shape off, which is why the helpers add a margin.
 */
#include "ArtBrush.h"

#include <algorithm>
#include <cmath>

namespace orvo::assets {
namespace {

constexpr int SAMPLES = 4;

bool insidePolygon(const std::vector<PointD>& points, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const PointD& a = points[i];
        const PointD& b = points[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double distanceToSegment(PointD p, PointD a, PointD b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment, which gives strokes their round ends: from
    // (0,0) to (10,0), the point (13,4) has t = 1.3, cut to 1, and distance 5. A segment of no
    // length acts as a dot.
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Needs at least one point. The extra 1 makes the exclusive right and bottom edges take in the
// last pixel: 2.5 to 7.2 with margin 1 gives x = 1 and width 9, pixels 1 to 9.
platform::PixelRect boundsOf(const std::vector<PointD>& points, double margin) {
    double left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (const PointD& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int x = int(std::floor(left - margin));
    const int y = int(std::floor(top - margin));
    return {x, y, int(std::ceil(right + margin)) - x + 1, int(std::ceil(bottom + margin)) - y + 1};
}

}  // namespace

void ArtBrush::fill(const platform::PixelRect& box, const Inside& inside, const Colour& colour) {
    const int left = std::max(0, box.x);
    const int top = std::max(0, box.y);
    const int right = std::min(picture_.width(), box.x + box.width);
    const int bottom = std::min(picture_.height(), box.y + box.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int covered = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. With 8 of 16 covered, an
            // opaque colour is blended at alpha 128. The colour itself is taken once, at the
            // pixel's centre.
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx)
                    covered += inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES) ? 1 : 0;
            if (covered == 0) continue;
            const std::uint32_t argb = withAlpha(colour(x + 0.5, y + 0.5), double(covered) / (SAMPLES * SAMPLES));
            picture_.setPixel32(x, y, platform::BitmapData::blend(picture_.getPixel32(x, y), argb));
        }
    }
}

void ArtBrush::fill(const platform::PixelRect& box, const Inside& inside, std::uint32_t argb) {
    fill(box, inside, [argb](double, double) { return argb; });
}

void ArtBrush::ellipse(double cx, double cy, double rx, double ry, std::uint32_t argb) {
    const platform::PixelRect box{int(cx - rx) - 1, int(cy - ry) - 1, int(2 * rx) + 3, int(2 * ry) + 3};
    fill(box, [=](double x, double y) {
        const double nx = (x - cx) / rx;
        const double ny = (y - cy) / ry;
        return nx * nx + ny * ny <= 1.0;
    }, argb);
}

void ArtBrush::polygon(const std::vector<PointD>& points, std::uint32_t argb) {
    // This also protects boundsOf, which reads the first point unconditionally.
    if (points.size() < 3) return;
    fill(boundsOf(points, 1), [&points](double x, double y) { return insidePolygon(points, x, y); }, argb);
}

void ArtBrush::stroke(PointD from, PointD to, double thickness, std::uint32_t argb) {
    const double half = thickness / 2;
    fill(boundsOf({from, to}, half + 1),
         [=](double x, double y) { return distanceToSegment({x, y}, from, to) <= half; }, argb);
}

void ArtBrush::ground(const std::function<double(double x)>& top, std::uint32_t topArgb, std::uint32_t bottomArgb) {
    // y grows downwards, so the highest point is the smallest value. Starting from the picture's
    // height leaves an empty gradient range when the curve stays below the picture.
    double highest = picture_.height();
    for (int x = 0; x < picture_.width(); ++x) highest = std::min(highest, top(x + 0.5));
    fill(picture_.rect(), [&top](double x, double y) { return y >= top(x); },
         verticalGradient(highest, topArgb, picture_.height(), bottomArgb));
}

ArtBrush::Inside ArtBrush::roundRect(double x, double y, double w, double h, double radius) {
    return [=](double px, double py) {
        if (px < x || py < y || px > x + w || py > y + h) return false;
        // dx and dy measure how far the point lies beyond the nearest corner's centre, and are 0
        // along the straight parts. With radius 5 at a corner (0,0), the point (1,1) gives 16 + 16
        // > 25 and is outside, while (2,2) gives 18 and is inside.
        const double dx = std::max({x + radius - px, px - (x + w - radius), 0.0});
        const double dy = std::max({y + radius - py, py - (y + h - radius), 0.0});
        return dx * dx + dy * dy <= radius * radius;
    };
}

ArtBrush::Colour ArtBrush::verticalGradient(double top, std::uint32_t topArgb, double bottom,
                                            std::uint32_t bottomArgb) {
    // An empty or reversed range yields the top colour instead of dividing by zero; mix clamps
    // positions beyond either end.
    return [=](double, double y) { return mix(topArgb, bottomArgb, bottom > top ? (y - top) / (bottom - top) : 0); };
}

// Alpha is mixed like the other channels. With t held to 0..1 each result stays within a byte and
// cannot spill into its neighbour: 0x80 towards 0 at 0.25 gives 0x60.
std::uint32_t ArtBrush::mix(std::uint32_t fromArgb, std::uint32_t toArgb, double t) {
    t = std::clamp(t, 0.0, 1.0);
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const double from = (fromArgb >> shift) & 0xFF;
        const double to = (toArgb >> shift) & 0xFF;
        mixed |= std::uint32_t(std::lround(from + (to - from) * t)) << shift;
    }
    return mixed;
}

// Scales the alpha already present rather than replacing it, so 0x80 at 0.5 becomes 0x40 and
// translucent colours keep their share at soft edges.
std::uint32_t ArtBrush::withAlpha(std::uint32_t argb, double alpha) {
    const auto scaled = std::uint32_t(std::lround(((argb >> 24) & 0xFF) * std::clamp(alpha, 0.0, 1.0)));
    return scaled << 24 | (argb & 0xFFFFFF);
}

}  // namespace orvo::assets
