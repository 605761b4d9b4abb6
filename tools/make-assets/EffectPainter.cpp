/*
 * Paints small effect pictures straight into the bitmap it is given, scaled to that bitmap's size.
 * The request and ready marks first call a shared bubble helper and then place their symbol round
 * the centre it returns, so the symbol must come second. The smoke puff uses shaded balls alone.
 */
#include "EffectPainter.h"

#include <cmath>
#include <numbers>

#include "IsoCanvas.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

// A round bubble over a tail that points down to the bottom centre; returns the bubble's centre.
PointD bubble(BitmapData& picture) {
    const double w = picture.width();
    const double h = picture.height();
    // The bubble keeps to the upper 80 percent of the height, with a pixel to spare.
    const double r = std::min(w, h * 0.8) / 2 - 1;
    const PointD centre{w / 2, r + 1};
    // A white tail inside a grey one leaves a thin outline; the ball painted afterwards hides
    // their top edge.
    fillPolygon(picture, {{w / 2 - 8, centre.y + r * 0.6}, {w / 2 + 8, centre.y + r * 0.6}, {w / 2, h - 1}}, 0xFF5A5A5A);
    fillPolygon(picture, {{w / 2 - 6, centre.y + r * 0.6}, {w / 2 + 6, centre.y + r * 0.6}, {w / 2, h - 4}}, 0xFFFFFFFF);
    IsoCanvas iso(picture, {0, 0});
    iso.ball(centre, r, r, 0xFFFFFFFF);
    return centre;
}

}  // namespace

void EffectPainter::smokePuff(BitmapData& picture) {
    IsoCanvas iso(picture, {0, 0});
    const double w = picture.width();
    const double h = picture.height();
    for (const auto& [x, y, r] : {std::tuple{0.35, 0.6, 0.3}, {0.65, 0.55, 0.3}, {0.5, 0.35, 0.32}})
        iso.ball({w * x, h * y}, w * r, h * r, 0xFFE6E6E6);
}

void EffectPainter::requestBubble(BitmapData& picture) {
    const PointD c = bubble(picture);
    const double r = picture.width() * 0.3;
    fillPolygon(picture, {{c.x - r * 0.22, c.y - r * 0.8}, {c.x + r * 0.22, c.y - r * 0.8}, {c.x + r * 0.1, c.y + r * 0.25},
                          {c.x - r * 0.1, c.y + r * 0.25}},
                0xFFE53935);
    fillEllipse(picture, {int(c.x - r * 0.17), int(c.y + r * 0.45), int(r * 0.34) + 1, int(r * 0.34) + 1}, 0xFFE53935);
}

void EffectPainter::readyMark(BitmapData& picture) {
    const PointD c = bubble(picture);
    const double r = picture.width() * 0.3;
    std::vector<PointD> star;
    // Ten points 36 degrees apart, starting at the top, alternate between the full radius and 0.45
    // of it, giving five tips.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? r : r * 0.45;
        star.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    fillPolygon(picture, star, 0xFFF5B82E);
}

}  // namespace orvo::assets
