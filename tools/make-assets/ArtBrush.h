#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "PlaceholderPainter.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// Smooth filled shapes for the hand-drawn pictures: every pixel is sampled 4 x 4 times, and the
// colour is blended over what lies below by the share of samples the shape covers, so edges and
// overlaps look soft rather than stepped.
class ArtBrush {
public:
    using Inside = std::function<bool(double x, double y)>;
    using Colour = std::function<std::uint32_t(double x, double y)>;

    explicit ArtBrush(platform::BitmapData& picture) : picture_(picture) {}

    // Blends the colour (which may vary across the picture) over the shape, within box.
    void fill(const platform::PixelRect& box, const Inside& inside, const Colour& colour);
    void fill(const platform::PixelRect& box, const Inside& inside, std::uint32_t argb);

    void ellipse(double cx, double cy, double rx, double ry, std::uint32_t argb);
    void circle(double cx, double cy, double r, std::uint32_t argb) { ellipse(cx, cy, r, r, argb); }
    // Any simple polygon (even-odd rule).
    void polygon(const std::vector<PointD>& points, std::uint32_t argb);
    // A bar of the given thickness with round ends.
    void stroke(PointD from, PointD to, double thickness, std::uint32_t argb);
    // The area below a curve y = top(x), down to the picture's bottom edge, shaded from the top
    // colour at the curve's highest point to the bottom colour at the picture's bottom.
    void ground(const std::function<double(double x)>& top, std::uint32_t topArgb, std::uint32_t bottomArgb);

    // The inside of a rectangle with round corners of the given radius.
    static Inside roundRect(double x, double y, double w, double h, double radius);
    // A colour that runs from topArgb at y = top to bottomArgb at y = bottom.
    static Colour verticalGradient(double top, std::uint32_t topArgb, double bottom, std::uint32_t bottomArgb);
    static std::uint32_t mix(std::uint32_t fromArgb, std::uint32_t toArgb, double t);
    static std::uint32_t withAlpha(std::uint32_t argb, double alpha);

private:
    platform::BitmapData& picture_;
};

}  // namespace orvo::assets
