/*
 * Turns one PictureDraft into a bitmap. paint starts from an empty transparent picture; a draft
 * with its own drawing is handed that picture and nothing more is added, any other gets a colour,
 * its shape and, where the box left for it is big enough, its label. Most outlines come down to
 * one-pixel-high spans from fillRows or fillPolygon, the rest to the bitmap's rounded rectangles.
 * Later fills replace earlier ones, so a shape is laid down in the outline colour first and then
 * again, smaller, in its own. drewLabel_ is cleared at the start of each paint and so speaks for
 * the latest picture alone.
 */
#include "PlaceholderPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvo::assets {
namespace {

using platform::BitmapData;
using platform::PixelRect;

constexpr std::uint32_t OUTLINE = 0xFF2A2A2A;

// Horizontal spans of a shape: for each row the fraction of the half width that is covered.
template <typename HalfWidthAt>
void fillRows(BitmapData& target, const PixelRect& box, std::uint32_t argb, HalfWidthAt halfWidthAt) {
    // Kept as a fraction of a pixel, so a box of odd width still gets its spans centred.
    const double centreX = box.x + box.width / 2.0;
    for (int row = 0; row < box.height; ++row) {
        const double t = (row + 0.5) / box.height;  // 0 top .. 1 bottom
        // halfWidthAt is asked at the middle of the row and answers 0 to 1. A diamond 64 wide and
        // 32 high has t = 0.0156 in row 0, which gives the fraction 0.031, a half width of 1 and
        // the span 31 to 33; row 15 gives a half width of 31 and the span 1 to 63.
        const double half = halfWidthAt(t) * box.width / 2.0;
        const int left = int(std::lround(centreX - half));
        const int right = int(std::lround(centreX + half));
        // right is exclusive; a row that rounds to no width is left out.
        if (right > left) target.fillRect({left, box.y + row, right - left, 1}, argb);
    }
}

// Draws the same shape twice, which leaves a border 2 pixels wide in the box's four directions.
// fill must replace pixels, not add to them. A box of 4 pixels or less either way would have no
// inside left, so it stays wholly in the outline colour.
void outlined(void (*fill)(BitmapData&, const PixelRect&, std::uint32_t), BitmapData& target, const PixelRect& box,
              std::uint32_t argb) {
    fill(target, box, OUTLINE);
    if (box.width > 4 && box.height > 4) fill(target, {box.x + 2, box.y + 2, box.width - 4, box.height - 4}, argb);
}

// Ten corners, outer and inner by turns, the first point straight up.
std::vector<PointD> starPoints(PointD centre, double outer, double inner) {
    std::vector<PointD> points;
    for (int i = 0; i < 10; ++i) {
        // Rows count downwards, so minus a quarter turn is straight up; each further corner is 36
        // degrees on.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// Takes the largest star that fits both ways. In a 100 x 100 picture the width allows 52.6 and the
// height 55.3, so outer is 52.6 and the star is 95.1 high.
void paintStar(BitmapData& picture, std::uint32_t color) {
    // A star of outer radius R is 2 R sin 72 degrees wide and R (1 + cos 36 degrees) high.
    const double outer = std::min(picture.width() / 1.902, picture.height() / 1.809);
    // A star reaches R above its centre but just 0.809 R below it, so the centre lies under the
    // middle: in the 100 x 100 case at 2.4 + 52.6 = 55.0.
    const PointD centre{picture.width() / 2.0, (picture.height() - 1.809 * outer) / 2 + outer};
    fillPolygon(picture, starPoints(centre, outer, outer * 0.45), OUTLINE);
    // Both radii shrink in the same ratio, so the inner star keeps its proportions and the border
    // follows the edges.
    fillPolygon(picture, starPoints(centre, outer - 4, (outer - 4) * 0.45), color);
}

// Widest and faintest at the top, narrow and strong at the bottom, where the rays of a burst meet.
void paintRay(BitmapData& picture, std::uint32_t color) {
    const int w = picture.width();
    const int h = picture.height();
    for (int row = 0; row < h; ++row) {
        const double t = (row + 0.5) / h;
        // The width runs from nearly full at the top to about a fifth at the bottom, while alpha
        // climbs from about 60 to 230.
        const double half = w / 2.0 * (0.2 + 0.8 * (1 - t));
        const auto alpha = std::uint32_t(std::lround(60 + 170 * t));
        const int left = int(std::lround(w / 2.0 - half));
        // The width is taken from left, so both sides round alike: w = 64 near the bottom gives a
        // half width of 6.5, left = 25 and 14 pixels. At least one pixel is drawn, so a thin ray
        // has no gaps. The colour's own alpha is dropped for the row's.
        picture.fillRect({left, row, std::max(1, w - 2 * left), 1}, alpha << 24 | (color & 0xFFFFFF));
    }
}

// The same half-transparent black as the bands drawn around it, so the spotlight has no visible seam.
void paintSpotlight(BitmapData& picture) {
    const int w = picture.width();
    const int h = picture.height();
    // Three fills from the outside in, each replacing the last: half black, a ring of quarter
    // black that softens the edge, then the clear hole. For w = 200 the ring starts at 20 and the
    // hole at 30. In another order the larger ellipse would close the hole.
    picture.fillRect({0, 0, w, h}, 0x80000000);
    fillEllipse(picture, {w / 10, h / 10, w * 8 / 10, h * 8 / 10}, 0x40000000);
    fillEllipse(picture, {w * 3 / 20, h * 3 / 20, w * 7 / 10, h * 7 / 10}, 0);
}

// The clip hangs by its top centre just below what it points at, so the arrow points up: its tip
// rises to the top edge in the middle frame of the bob and sinks back.
void paintPointer(BitmapData& picture, int step, std::uint32_t color) {
    // Pixels the arrow is moved by in each of six frames; step wraps round after the sixth and
    // must not be negative.
    constexpr int BOB[] = {0, 4, 9, 12, 9, 4};
    const double w = picture.width();
    const double drop = BOB[step % 6];
    // The 12 pixels held back are the largest value in BOB, the room the arrow moves in. At a
    // height of 60 it is 48 long, so its tip lies at row 11 in frame 0 and reaches the top edge in
    // frame 3.
    const double length = picture.height() - 12.0;
    const double mid = drop + length * 0.45;
    const double tip = drop + length;
    const double bottom = picture.height() - 1.0;
    // Built with the tip at the larger y and then turned over. e draws the corners inwards for the
    // inner fill; the slanted head needs a multiple of e to keep a border of like thickness.
    auto arrow = [&](double e) {
        std::vector<PointD> points{{w * 0.32 + e, drop + e},   {w * 0.68 - e, drop + e}, {w * 0.68 - e, mid + e},
                                   {w - 1 - 2.4 * e, mid + e}, {w / 2, tip - 2.2 * e},   {1 + 2.4 * e, mid + e},
                                   {w * 0.32 + e, mid + e}};
        for (PointD& point : points) point.y = bottom - point.y;
        return points;
    };
    fillPolygon(picture, arrow(0), OUTLINE);
    fillPolygon(picture, arrow(3), color);
}

void paintBalloon(BitmapData& picture, std::uint32_t color) {
    const int w = picture.width();
    const int h = picture.height();
    // The body takes the upper four fifths, the tail hangs in the rest: 80 and 20 rows at a height
    // of 100.
    const int body = h - h / 5;
    const int radius = std::min(24, body / 3);
    // The tail's top lies inside the body, so its fill opens the body's outline where they meet.
    auto tail = [&](double e) {
        return std::vector<PointD>{{w * 0.16 + e, body - 8.0}, {w * 0.30 - e, body - 8.0}, {w * 0.08 + 1.2 * e, h - 1 - 2 * e}};
    };
    // Order matters: the body's fill covers the part of the tail's outline that lies inside it,
    // and the tail's fill then breaks through the body's lower border. With the body filled last,
    // a dark line would cut the tail off.
    picture.drawRoundRect({0, 0, w, body}, radius, OUTLINE);
    fillPolygon(picture, tail(0), OUTLINE);
    picture.drawRoundRect({3, 3, w - 6, body - 6}, radius - 2, color);
    fillPolygon(picture, tail(3), color);
}

void paintClose(BitmapData& picture, std::uint32_t color) {
    const double w = picture.width();
    const double h = picture.height();
    outlined(fillEllipse, picture, {0, 0, picture.width(), picture.height()}, color);
    // At 100 x 100 the cross runs from 30 to 70 with bars 12 thick.
    const double margin = w * 0.3;
    fillStroke(picture, {margin, margin}, {w - margin, h - margin}, w * 0.12, 0xFFFFFFFF);
    fillStroke(picture, {w - margin, margin}, {margin, h - margin}, w * 0.12, 0xFFFFFFFF);
}

void paintCheck(BitmapData& picture, std::uint32_t color) {
    const double w = picture.width();
    const double h = picture.height();
    outlined(fillEllipse, picture, {0, 0, picture.width(), picture.height()}, color);
    // The bars end flat, so the second starts left of where the first stops (0.40 against 0.44);
    // the overlap closes the elbow.
    fillStroke(picture, {w * 0.25, h * 0.52}, {w * 0.44, h * 0.72}, w * 0.13, 0xFFFFFFFF);
    fillStroke(picture, {w * 0.40, h * 0.72}, {w * 0.76, h * 0.30}, w * 0.13, 0xFFFFFFFF);
}

// A paper with a printed frame and a round seal in the lower right corner; returns the label's place.
PixelRect paintSheet(BitmapData& picture, std::uint32_t color) {
    const int w = picture.width();
    const int h = picture.height();
    picture.drawRoundRect({0, 0, w, h}, 8, OUTLINE);
    picture.drawRoundRect({3, 3, w - 6, h - 6}, 6, color);
    // At 400 x 300 the inset is 15, the seal 60 wide and 10 clear of the frame, the grey bars
    // start at row 175 with widths of 160 and 120 by turns, and the returned label box ends at row
    // 150, above them.
    const int inset = std::max(8, std::min(w, h) / 20);
    const std::uint32_t frame = PlaceholderPainter::darker(color, 0.6);
    picture.fillRect({inset, inset, w - 2 * inset, 3}, frame);
    picture.fillRect({inset, h - inset - 3, w - 2 * inset, 3}, frame);
    picture.fillRect({inset, inset, 3, h - 2 * inset}, frame);
    picture.fillRect({w - inset - 3, inset, 3, h - 2 * inset}, frame);
    // Grey bars under the title read as the deed's clauses.
    for (int line = 0; line < 4; ++line)
        picture.fillRect({w / 5, h * 2 / 3 - h / 12 + line * h / 16, w * 2 / 5 - line % 2 * w / 10, 3}, 0xFF9E9070);
    const int seal = std::min(w, h) / 5;
    fillEllipse(picture, {w - inset - seal - 10, h - inset - seal - 10, seal, seal}, 0xFFC62828);
    return {w / 6, h / 4, w * 2 / 3, h / 4};
}

}  // namespace

// Fills row by row: finds where the row's middle line crosses the edges, sorts those places and
// fills between each pair. Fewer than three points enclose nothing.
void fillPolygon(BitmapData& target, const std::vector<PointD>& points, std::uint32_t argb) {
    if (points.size() < 3) return;
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const PointD& a, const PointD& b) { return a.y < b.y; });
    std::vector<double> crossings;
    // The range is rounded outwards; a row beyond the polygon finds no crossings and draws
    // nothing.
    for (int row = int(std::floor(low->y)); row <= int(std::ceil(high->y)); ++row) {
        const double y = row + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointD& a = points[i];
            const PointD& b = points[(i + 1) % points.size()];
            // The test counts a corner lying exactly on the line once where the outline passes
            // through it, so the crossings stay paired. A level edge never passes it, which also
            // keeps the division from being by zero. An edge from (2, 0) to (6, 8) meets row 3 at
            // y = 3.5, x = 3.75.
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int left = int(std::lround(crossings[i]));
            const int right = int(std::lround(crossings[i + 1]));
            if (right > left) target.fillRect({left, row, right - left, 1}, argb);
        }
    }
}

void fillStroke(BitmapData& target, PointD from, PointD to, double thickness, std::uint32_t argb) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Two equal points have no direction to set the thickness across, so nothing is drawn.
    if (length == 0) return;
    // Half the thickness at right angles to the bar: from (0, 0) to (10, 0) with thickness 4 the
    // corners lie 2 above and 2 below the line. The ends are not lengthened.
    const double nx = -(to.y - from.y) / length * thickness / 2;
    const double ny = (to.x - from.x) / length * thickness / 2;
    fillPolygon(target,
                {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
                argb);
}

void fillDiamond(BitmapData& target, const PixelRect& box, std::uint32_t argb) {
    fillRows(target, box, argb, [](double t) { return 1.0 - std::abs(2.0 * t - 1.0); });
}

void fillEllipse(BitmapData& target, const PixelRect& box, std::uint32_t argb) {
    fillRows(target, box, argb, [](double t) { return std::sqrt(std::max(0.0, 1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0))); });
}

// text_ is built from fonts_, so fonts_ must stay declared before it in the class.
PlaceholderPainter::PlaceholderPainter() : text_(fonts_) {}

// A 32-bit FNV-1a hash of the bytes, whose wrap-around is intended; unsigned char keeps bytes
// above 0x7F from being sign-extended. Different parts of the hash feed hue, value (0.80 to 0.95)
// and saturation (0.45 to 0.69). A change here recolours the pictures that have no colour of their
// own.
std::uint32_t PlaceholderPainter::colorOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Hue from the hash, fixed saturation and value: bright enough for a dark label, never grey.
    const double hue = (hash % 360) / 60.0;
    const double value = 0.80 + ((hash >> 12) % 16) / 100.0;
    const double saturation = 0.45 + ((hash >> 20) % 25) / 100.0;
    // The usual HSV to RGB steps. Hue 3.5, value 0.8 and saturation 0.5 give chroma 0.4, x = 0.2
    // and m = 0.4, so red 0.4, green 0.6 and blue 0.8, or 102, 153 and 204.
    const double chroma = value * saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(hue)) {
        case 0: r = chroma; g = x; break;
        case 1: r = x; g = chroma; break;
        case 2: g = chroma; b = x; break;
        case 3: g = x; b = chroma; break;
        case 4: r = x; b = chroma; break;
        default: r = chroma; b = x; break;
    }
    const double m = value - chroma;
    auto channel = [&](double c) { return std::uint32_t(std::lround((c + m) * 255)); };
    return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Scales the three colours, rounding down (201 at 0.6 gives 120), and keeps alpha. factor must
// stay within 0 to 1: a channel pushed past 255 would spill into its neighbour.
std::uint32_t PlaceholderPainter::darker(std::uint32_t argb, double factor) {
    auto scale = [&](int shift) { return std::uint32_t(((argb >> shift) & 0xFF) * factor) << shift; };
    return (argb & 0xFF000000u) | scale(16) | scale(8) | scale(0);
}

BitmapData PlaceholderPainter::paint(const PictureDraft& draft) {
    BitmapData picture(draft.width, draft.height, true, 0);
    // Cleared before the early return, so a picture that draws itself never inherits the answer of
    // the one before.
    drewLabel_ = false;
    if (draft.drawing) {
        draft.drawing(picture);
        return picture;
    }
    const std::uint32_t color = draft.color != 0 ? draft.color : colorOf(draft.name);
    const int w = draft.width;
    const int h = draft.height;
    // The box for shapes that set none of their own, Panel and Part.
    PixelRect labelBox{2, 2, w - 4, h - 4};
    switch (draft.shape) {
        case Shape::Diamond:
            outlined(fillDiamond, picture, {0, 0, w, h}, color);
            labelBox = {w / 5, h / 4, w * 3 / 5, h / 2};
            break;
        case Shape::Crop:
            outlined(fillEllipse, picture, {0, h / 4, w, h * 3 / 4}, color);
            labelBox = {4, h / 4, w - 8, h / 2};
            break;
        case Shape::Round:
            outlined(fillEllipse, picture, {0, 0, w, h}, color);
            labelBox = {w / 6, h / 4, w * 2 / 3, h / 2};
            break;
        case Shape::Figure:
            outlined(fillEllipse, picture, {0, 0, w, h}, color);
            // Two eyes, mirrored about the middle: for w = 40 they cover 10 to 14 and 26 to 30.
            picture.fillRect({w / 4, h * 3 / 10, 4, 4}, OUTLINE);
            picture.fillRect({w * 3 / 4 - 4, h * 3 / 10, 4, 4}, OUTLINE);
            labelBox = {2, h * 2 / 5, w - 4, h * 2 / 5};
            break;
        case Shape::Panel:
            picture.drawRoundRect({0, 0, w, h}, std::min(12, h / 3), OUTLINE);
            picture.drawRoundRect({2, 2, w - 4, h - 4}, std::min(10, h / 3), color);
            break;
        case Shape::Icon:
            picture.drawRoundRect({0, 0, w, h}, w / 5, OUTLINE);
            picture.drawRoundRect({3, 3, w - 6, h - 6}, w / 5, color);
            labelBox = {4, h / 4, w - 8, h / 2};
            break;
        case Shape::Part:
            outlined(fillEllipse, picture, {0, 0, w, h}, darker(color, 0.85));
            break;
        // An empty label box fails the size test below, so these shapes stay without text even
        // when the draft has a label.
        case Shape::Star: paintStar(picture, color); labelBox = {}; break;
        case Shape::Ray: paintRay(picture, color); labelBox = {}; break;
        case Shape::Spotlight: paintSpotlight(picture); labelBox = {}; break;
        case Shape::Pointer: paintPointer(picture, draft.step, color); labelBox = {}; break;
        case Shape::Balloon: paintBalloon(picture, color); labelBox = {}; break;
        case Shape::Close: paintClose(picture, color); labelBox = {}; break;
        case Shape::Sheet: labelBox = paintSheet(picture, color); break;
        case Shape::Check: paintCheck(picture, color); labelBox = {}; break;
    }
    // A Round 30 wide leaves a box of 20 and goes unlabelled; at 36 the box is 24 and the width
    // suffices.
    if (!draft.label.empty() && labelBox.width >= 24 && labelBox.height >= 10) {
        drawLabel(picture, draft.label, labelBox);
        drewLabel_ = true;
    }
    return picture;
}

void PlaceholderPainter::drawLabel(BitmapData& target, const std::string& label, const PixelRect& box) {
    platform::TextFormat format;
    // Hangul needs the Korean face; everything else reads better in the Latin one.
    const bool latin = std::all_of(label.begin(), label.end(), [](unsigned char c) { return c < 0x80; });
    format.font = latin ? "Verdana" : "korHead";
    // Half the box height within 9 to 16: a box 10 high starts at 9, one of 24 at 12, one of 40 at
    // 16.
    format.size = std::clamp(box.height / 2, 9, 16);
    format.color = 0x141414;
    format.autoScale = true;
    format.minimumScaledSize = 7;
    const platform::RenderedText rendered = text_.render(label, format, box.width, box.height);
    target.copyPixels(rendered.bitmap, rendered.bitmap.rect(), box.x, box.y, true);
}

}  // namespace orvo::assets
