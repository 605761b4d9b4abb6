/*
 * Paints item icons and the parts that round buttons are built from. A draft carries its paint
 * function unrun; pasting one picture into another runs that function on a fresh bitmap, averages
 * the result down to a small square and lays this over the target. The shape methods paint through
 * one brush onto the bitmap the painter was built with, and most use fixed pixel positions on the
 * 80 x 80 grid. Nothing sorts the shapes, so the order of calls is the order of layers, the back
 * one first.
 */
#include "IconPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvo::assets {

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr std::uint32_t GLASS = 0xFFDCEFF5;
constexpr std::uint32_t GLASS_EDGE = 0xFF9FB8C2;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
}  // namespace

// The paint function is stored here and runs when the draft is drawn, so whatever it captures by
// reference must still exist then.
PictureDraft IconPainter::icon(const std::string& name, std::function<void(platform::BitmapData&)> paint) {
    PictureDraft draft{name, SIZE, SIZE, Shape::Panel, "", MID, MID};
    draft.drawing = std::move(paint);
    return draft;
}

void IconPainter::shrinkInto(const platform::BitmapData& source, platform::BitmapData& icon) {
    // The larger ratio makes both sides fit. A 160 x 80 source in an 80 x 80 icon gives scale 2,
    // offsetX 0 and offsetY 20, so the picture fills rows 20 to 59.
    const double scale = std::max(double(source.width()) / icon.width(), double(source.height()) / icon.height());
    const double offsetX = (icon.width() - source.width() / scale) / 2;
    const double offsetY = (icon.height() - source.height() / scale) / 2;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const int fromX = int((x - offsetX) * scale);
            const int fromY = int((y - offsetY) * scale);
            // Whole source pixels are sampled: scale 2.5 reads 2 x 2 blocks and skips some pixels
            // between them, while a scale below 1 reads single pixels and repeats them.
            const int step = std::max(1, int(scale));
            double a = 0, r = 0, g = 0, b = 0;
            int count = 0;
            for (int sy = fromY; sy < fromY + step; ++sy)
                for (int sx = fromX; sx < fromX + step; ++sx) {
                    // Counted before the bounds test, so samples outside the source weigh as
                    // transparent and soften the border.
                    ++count;
                    if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
                    const std::uint32_t argb = source.getPixel32(sx, sy);
                    const double alpha = (argb >> 24) / 255.0;
                    a += alpha;
                    // Colours are weighted by alpha, which keeps the hidden colour of transparent
                    // pixels out of the average.
                    r += alpha * ((argb >> 16) & 0xFF);
                    g += alpha * ((argb >> 8) & 0xFF);
                    b += alpha * (argb & 0xFF);
                }
            // With nothing visible to average, the icon's pixel stays as it was, and the divisions
            // by a below never meet zero.
            if (a <= 0) continue;
            const auto channel = [a](double sum) { return std::uint32_t(std::lround(sum / a)) & 0xFF; };
            // Two opaque samples out of four give a = 2, count = 4 and an alpha of 128.
            const std::uint32_t alpha = std::uint32_t(std::lround(a / count * 255)) & 0xFF;
            icon.setPixel32(x, y, alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
        }
}

platform::BitmapData IconPainter::drawn(const PictureDraft& draft) {
    platform::BitmapData picture(draft.width, draft.height);
    draft.drawing(picture);
    return picture;
}

// The centre and radius come from the width alone, so the picture must be square. At width 80 the
// rim has radius 39 and the face 35; the rim's four pixels do not scale with the button.
void IconPainter::roundButton(platform::BitmapData& picture, std::uint32_t light, std::uint32_t dark, std::uint32_t rim) {
    ArtBrush brush(picture);
    const double c = picture.width() / 2.0;
    brush.circle(c, c, c - 1, rim);
    brush.fill(picture.rect(), [c](double x, double y) { return std::hypot(x - c, y - c) <= c - 5; },
               ArtBrush::verticalGradient(5, light, 2 * c - 5, dark));
    brush.ellipse(c, c * 0.55, c * 0.6, c * 0.3, 0x38FFFFFF);
}

void IconPainter::pasteShrunk(const PictureDraft& inner, platform::BitmapData& picture, int left, int top, int size) {
    // The transparent square in between confines the shrinking to size x size pixels, since
    // shrinkInto fits its source to the whole bitmap it is given.
    platform::BitmapData small(size, size, true, 0);
    shrinkInto(drawn(inner), small);
    picture.copyPixels(small, small.rect(), left, top, true);
}

void IconPainter::box(double x, double y, double w, double h, double radius, std::uint32_t argb) {
    brush_.fill(picture_.rect(), ArtBrush::roundRect(x, y, w, h, radius), argb);
}

void IconPainter::leaf(PointD from, PointD to, double width, std::uint32_t argb) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // The unit normal to the leaf's axis; from and to must differ, because length is the divisor.
    const double nx = -dy / length, ny = dx / length;
    std::vector<PointD> outline;
    constexpr int STEPS = 12;
    // One edge runs from stalk to tip and the other back again, so the outline closes without
    // crossing itself. The sine is 0 at both ends and 1 halfway, where a width of 8 puts the edges
    // 4 pixels from the axis.
    for (int side : {1, -1})
        for (int i = 0; i <= STEPS; ++i) {
            const double t = side > 0 ? double(i) / STEPS : 1.0 - double(i) / STEPS;
            const double half = width / 2 * std::sin(PI * t) * side;
            outline.push_back({from.x + dx * t + nx * half, from.y + dy * t + ny * half});
        }
    brush_.polygon(outline, argb);
    brush_.stroke(from, {from.x + dx * 0.8, from.y + dy * 0.8}, 1.2, ArtBrush::mix(argb, 0xFF1B3A12, 0.4));
}

std::vector<PointD> IconPainter::star(double cx, double cy, double outer, double inner) {
    std::vector<PointD> corners;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up, as y grows downwards; even corners are points, odd
        // ones notches.
        const double angle = -PI / 2 + i * PI / 5, r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return corners;
}

void IconPainter::shine(double cx, double cy, double rx, double ry) { brush_.ellipse(cx, cy, rx, ry, 0x66FFFFFF); }

// The body is smaller than the dark disc and moved to the upper left, so the shadow shows widest
// at the lower right. The leaf's tip lies 1.35 r above the centre: r = 24 needs about 33 pixels of
// room there.
void IconPainter::roundFruit(double cx, double cy, double r, std::uint32_t body, std::uint32_t leafColour) {
    brush_.circle(cx, cy, r, ArtBrush::mix(body, 0xFF000000, 0.2));
    brush_.circle(cx - r * 0.04, cy - r * 0.04, r * 0.93, body);
    shine(cx - r * 0.4, cy - r * 0.4, r * 0.25, r * 0.18);
    brush_.stroke({cx, cy - r * 0.8}, {cx + r * 0.12, cy - r * 1.2}, std::max(2.0, r * 0.12), 0xFF6D4C2F);
    leaf({cx + r * 0.1, cy - r * 1.1}, {cx + r * 0.75, cy - r * 1.35}, r * 0.4, leafColour);
}

void IconPainter::jar(std::uint32_t content, std::uint32_t lid) {
    // Each box is inset two pixels in the one before, which leaves the glass visible as a border
    // round the content.
    box(18, 22, 44, 50, 10, GLASS_EDGE);
    box(20, 24, 40, 46, 9, GLASS);
    box(22, 30, 36, 38, 8, content);
    box(26, 42, 28, 16, 3, 0xFFFFFBF0);
    box(16, 10, 48, 14, 4, ArtBrush::mix(lid, 0xFF000000, 0.25));
    box(16, 8, 48, 12, 4, lid);
    shine(27, 36, 3, 8);
}

void IconPainter::bottle(std::uint32_t content, std::uint32_t cap, std::uint32_t label) {
    box(33, 6, 14, 10, 3, cap);
    box(34, 14, 12, 14, 3, GLASS_EDGE);
    // The body starts at y 26 while the neck ends at 28, so the overlap leaves no gap.
    box(22, 26, 36, 48, 10, GLASS_EDGE);
    box(24, 28, 32, 44, 9, content);
    box(24, 44, 32, 16, 2, label);
    shine(30, 36, 3, 6);
}

void IconPainter::sack(std::uint32_t cloth, std::uint32_t badge) {
    const std::uint32_t shade = ArtBrush::mix(cloth, 0xFF000000, 0.25);
    brush_.polygon({{22, 20}, {58, 20}, {66, 66}, {60, 74}, {20, 74}, {14, 66}}, shade);
    brush_.polygon({{24, 22}, {56, 22}, {63, 65}, {58, 71}, {22, 71}, {17, 65}}, cloth);
    brush_.polygon({{26, 8}, {54, 8}, {48, 20}, {32, 20}}, cloth);
    // The tie goes on last of the cloth parts, over the join of neck and body at y 20.
    brush_.stroke({28, 19}, {52, 19}, 4, 0xFF8D6E3F);
    brush_.circle(MID, 48, 13, WHITE);
    brush_.circle(MID, 48, 11, badge);
}

void IconPainter::bowl(std::uint32_t colour) {
    brush_.ellipse(MID, heapTop() + 4, 32, 8, ArtBrush::mix(colour, 0xFF000000, 0.3));
    // Only the ellipse's lower half is filled, from y 44 to 74. It hides the front of the dark
    // opening painted before it, whose back stays visible from y 36 to 44.
    brush_.fill(picture_.rect(),
                [](double x, double y) {
                    const double dx = (x - MID) / 32, dy = (y - (heapTop() + 4)) / 30;
                    return y >= heapTop() + 4 && dx * dx + dy * dy <= 1;
                },
                colour);
    brush_.ellipse(MID, 72, 12, 3, ArtBrush::mix(colour, 0xFF000000, 0.3));
    brush_.stroke({14, 52}, {66, 52}, 3, ArtBrush::mix(colour, WHITE, 0.4));
}

void IconPainter::plate() {
    brush_.ellipse(MID, 60, 36, 13, 0xFFB0BEC5);
    brush_.ellipse(MID, 58, 34, 11, 0xFFF5F7F8);
}

// The centre of the top face is (cx, cy), and h is the drop of the sides. A rise of w / 4 makes
// the top twice as wide as high: w = 40 gives a 40 x 20 diamond.
void IconPainter::block(double cx, double cy, double w, double h, std::uint32_t top) {
    const double half = w / 2, rise = w / 4;
    brush_.polygon({{cx - half, cy}, {cx, cy + rise}, {cx, cy + rise + h}, {cx - half, cy + h}},
                   ArtBrush::mix(top, 0xFF000000, 0.1));
    brush_.polygon({{cx, cy + rise}, {cx + half, cy}, {cx + half, cy + h}, {cx, cy + rise + h}},
                   ArtBrush::mix(top, 0xFF000000, 0.22));
    brush_.polygon({{cx - half, cy}, {cx, cy - rise}, {cx + half, cy}, {cx, cy + rise}}, top);
}

void IconPainter::glass(std::uint32_t drink) {
    brush_.polygon({{20, 14}, {60, 14}, {55, 74}, {25, 74}}, GLASS_EDGE);
    brush_.polygon({{22, 16}, {58, 16}, {53, 72}, {27, 72}}, GLASS);
    brush_.polygon({{23, 26}, {57, 26}, {53, 71}, {27, 71}}, drink);
    brush_.stroke({46, 40}, {56, 4}, 5, 0xFFFFFFFF);
    // The red stripes must follow the white straw's line, which moves 10 pixels right over 36 up:
    // 9 up from (46, 40) is (48.5, 31).
    brush_.stroke({48.5, 31}, {51, 22}, 5, 0xFFE53935);
    brush_.stroke({52, 18}, {54, 11}, 5, 0xFFE53935);
    shine(30, 44, 2.5, 10);
}

}  // namespace orvo::assets
