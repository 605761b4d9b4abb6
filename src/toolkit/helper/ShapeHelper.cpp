/*
 * Draws rounded rectangles as polygons and computes radial gradients pixel by pixel. For a
 * rectangle, roundRectOutline lists the points corner by corner, withoutRepeatedPoints thins them
 * and makeRoundRect_2 fills the result on a canvas. For a gradient, colorStops turns the three
 * lists into sorted stops, and colorAt picks or mixes a colour for each pixel by its distance from
 * the centre. No state is kept between calls.
 */
#include "toolkit/helper/ShapeHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"
#include "platform/media/BitmapData.h"
#include "toolkit/helper/GraphicUtil.h"

namespace orvo {
namespace {

constexpr double kArcStepDegrees = 90.0 / ShapeHelper::ARC_STEPS;
constexpr double kMaxRatio = 255.0;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// One rounded corner: the arc about (centreX, centreY) from startDegrees (exclusive) on by 90
// degrees, measured clockwise from straight up.
void appendArc(std::vector<platform::Point>& outline, double centreX, double centreY, double radius,
               double startDegrees) {
    // Starts at 1 because the caller has already added the point at startDegrees as the end of the
    // straight side. The last step lands exactly 90 degrees further on, where the next side
    // begins.
    for (int k = 1; k <= ShapeHelper::ARC_STEPS; ++k) {
        const double angle = radians(startDegrees + kArcStepDegrees * k);
        outline.emplace_back(centreX + radius * std::sin(angle), centreY - radius * std::cos(angle));
    }
}

struct ColorStop {
    double ratio;  // 0..1
    std::uint32_t argb;
};

// Blends each of the four 8-bit channels by itself, so alpha fades along with the colour. From
// 0x00 to 0xFF at t 0.5 a channel becomes 127.5, rounded to 128. t must lie in 0..1, or a channel
// could leave its 8 bits and spill into its neighbour.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (from >> shift) & 0xFFu;
        const double b = (to >> shift) & 0xFFu;
        mixed |= std::uint32_t(std::lround(a + (b - a) * t)) << shift;
    }
    return mixed;
}

// Needs at least one stop, sorted by ratio. Before the first stop and after the last one their own
// colours hold. With stops at 0, 0.5 and 1, a t of 0.75 skips the stop at 0.5 and mixes the last
// two half and half. Two stops at the same ratio give a hard edge: up to it the first colour is
// blended in, past it the blend starts from the second.
std::uint32_t colorAt(const std::vector<ColorStop>& stops, double t) {
    if (t <= stops.front().ratio) return stops.front().argb;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t > stops[i].ratio) continue;
        const double span = stops[i].ratio - stops[i - 1].ratio;
        return span <= 0 ? stops[i].argb : mix(stops[i - 1].argb, stops[i].argb, (t - stops[i - 1].ratio) / span);
    }
    return stops.back().argb;
}

std::vector<ColorStop> colorStops(const std::vector<std::uint32_t>& colors, const std::vector<double>& alphas,
                                  const std::vector<double>& ratios) {
    const std::size_t count = std::min({colors.size(), alphas.size(), ratios.size()});
    if (count != colors.size() || count != alphas.size() || count != ratios.size())
        platform::logWarning("gradient lists differ in length (" + std::to_string(colors.size()) + " colours, " +
                             std::to_string(alphas.size()) + " alphas, " + std::to_string(ratios.size()) +
                             " ratios); the first " + std::to_string(count) + " stops are drawn");
    std::vector<ColorStop> stops;
    // Ratios come in as 0..255 and are held to that range before they become 0..1, so 51 turns
    // into 0.2 and 300 into 1.
    for (std::size_t i = 0; i < count; ++i)
        stops.push_back({std::clamp(ratios[i], 0.0, kMaxRatio) / kMaxRatio, GraphicUtil::argbOf(colors[i], alphas[i])});
    // The sort has to be stable: stops with equal ratios keep the caller's order, which decides
    // the colour on each side of a hard edge.
    std::stable_sort(stops.begin(), stops.end(), [](const ColorStop& a, const ColorStop& b) { return a.ratio < b.ratio; });
    return stops;
}

// The outline without repeated points: where arcs meet (the last point closes onto the first, and a
// radius of half the height joins the end arcs) a repeated point is no corner, but it would make
// the triangulation search much longer for every ear next to it.
std::vector<platform::Point> withoutRepeatedPoints(std::vector<platform::Point> outline) {
    const auto same = [](const platform::Point& a, const platform::Point& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
    };
    // std::unique only compares neighbours, so the closing point, which repeats the first one, is
    // taken off separately at the end. The small tolerance in the comparison is needed because
    // sine and cosine leave rounding residue where arcs meet.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    while (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

}  // namespace

std::shared_ptr<platform::Canvas> ShapeHelper::makeRoundRect(double width, double height, double radius,
                                                             std::uint32_t fillColor, double fillAlpha,
                                                             [[maybe_unused]] double lineThickness,
                                                             [[maybe_unused]] std::uint32_t lineColor,
                                                             [[maybe_unused]] bool useShadow) {
    return makeRoundRect_2(nullptr, width, height, radius, fillColor, fillAlpha);
}

std::shared_ptr<platform::Canvas> ShapeHelper::makeRoundRect_2(std::shared_ptr<platform::Canvas> canvas, double width,
                                                               double height, double radius, std::uint32_t fillColor,
                                                               double fillAlpha) {
    if (!canvas) canvas = std::make_shared<platform::Canvas>();
    canvas->clear();
    canvas->beginFill(fillColor, fillAlpha);
    canvas->drawPolygon(withoutRepeatedPoints(roundRectOutline(width, height, radius)));
    canvas->endFill();
    return canvas;
}

// Needs a radius from 0 to half the shorter side; beyond that w - r or h - r falls below r and the
// outline crosses itself. For 100 x 40 with radius 10 it runs from (10, 0) to (90, 0), round to
// (100, 10), down to (100, 30) and so on. With radius 0 each arc collapses onto its corner, and
// four points are left once repeats are removed.
std::vector<platform::Point> ShapeHelper::roundRectOutline(double width, double height, double radius) {
    const double w = width, h = height, r = radius;
    std::vector<platform::Point> outline;
    outline.reserve(OUTLINE_VERTICES);
    outline.emplace_back(r, 0);
    outline.emplace_back(w - r, 0);
    appendArc(outline, w - r, r, r, 0);
    outline.emplace_back(w, h - r);
    appendArc(outline, w - r, h - r, r, 90);
    outline.emplace_back(r, h);
    appendArc(outline, r, h - r, r, 180);
    outline.emplace_back(0, r);
    appendArc(outline, r, r, r, 270);
    return outline;
}

std::shared_ptr<platform::Texture> ShapeHelper::makeGradientRectTexture(int w, int h,
                                                                        const std::vector<std::uint32_t>& colors,
                                                                        const std::vector<double>& alphas,
                                                                        const std::vector<double>& ratios) const {
    platform::BitmapData bitmap(w, h, true, 0x00000000);
    const std::vector<ColorStop> stops = colorStops(colors, alphas, ratios);
    // The gradient's circle is w across, centred in the texture however tall it is.
    const double radius = w / 2.0;
    // Both checks are needed: colorAt reads the first stop unasked, and t is divided by the
    // radius. Without stops the texture stays clear.
    if (!stops.empty() && radius > 0) {
        const double centreX = w / 2.0, centreY = h / 2.0;
        for (int y = 0; y < bitmap.height(); ++y) {
            auto row = bitmap.row(y);
            for (int x = 0; x < bitmap.width(); ++x) {
                // Measures from the pixel's middle, hence the 0.5. In a 100 x 100 texture pixel
                // (0, 0) gives about 70 / 50 = 1.4, past the rim, so it takes the last stop's
                // colour.
                const double t = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY) / radius;
                row[std::size_t(x)] = colorAt(stops, t);
            }
        }
    }
    return platform::Texture::fromBitmapData(std::move(bitmap));
}

}  // namespace orvo
