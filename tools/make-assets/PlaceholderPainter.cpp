#include "PlaceholderPainter.h"

#include <algorithm>
#include <cmath>


namespace orvo::assets {
namespace {

using platform::BitmapData;
using platform::PixelRect;

constexpr std::uint32_t OUTLINE = 0xFF2A2A2A;

// Horizontal spans of a shape: for each row the fraction of the half width that is covered.
template <typename HalfWidthAt>
void fillRows(BitmapData& target, const PixelRect& box, std::uint32_t argb, HalfWidthAt halfWidthAt) {
    const double centreX = box.x + box.width / 2.0;
    for (int row = 0; row < box.height; ++row) {
        const double t = (row + 0.5) / box.height;  // 0 top .. 1 bottom
        const double half = halfWidthAt(t) * box.width / 2.0;
        const int left = int(std::lround(centreX - half));
        const int right = int(std::lround(centreX + half));
        if (right > left) target.fillRect({left, box.y + row, right - left, 1}, argb);
    }
}

void outlined(void (*fill)(BitmapData&, const PixelRect&, std::uint32_t), BitmapData& target, const PixelRect& box,
              std::uint32_t argb) {
    fill(target, box, OUTLINE);
    if (box.width > 4 && box.height > 4) fill(target, {box.x + 2, box.y + 2, box.width - 4, box.height - 4}, argb);
}

}  // namespace

void fillDiamond(BitmapData& target, const PixelRect& box, std::uint32_t argb) {
    fillRows(target, box, argb, [](double t) { return 1.0 - std::abs(2.0 * t - 1.0); });
}

void fillEllipse(BitmapData& target, const PixelRect& box, std::uint32_t argb) {
    fillRows(target, box, argb, [](double t) { return std::sqrt(std::max(0.0, 1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0))); });
}

void fillTriangle(BitmapData& target, const PixelRect& box, std::uint32_t argb) {
    fillRows(target, box, argb, [](double t) { return t; });
}

PlaceholderPainter::PlaceholderPainter() : text_(fonts_) {}

std::uint32_t PlaceholderPainter::colorOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Hue from the hash, fixed saturation and value: bright enough for a dark label, never grey.
    const double hue = (hash % 360) / 60.0;
    const double value = 0.80 + ((hash >> 12) % 16) / 100.0;
    const double saturation = 0.45 + ((hash >> 20) % 25) / 100.0;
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

std::uint32_t PlaceholderPainter::darker(std::uint32_t argb, double factor) {
    auto scale = [&](int shift) { return std::uint32_t(((argb >> shift) & 0xFF) * factor) << shift; };
    return (argb & 0xFF000000u) | scale(16) | scale(8) | scale(0);
}

BitmapData PlaceholderPainter::paint(const PictureDraft& draft) {
    BitmapData picture(draft.width, draft.height, true, 0);
    const std::uint32_t color = colorOf(draft.name);
    const int w = draft.width;
    const int h = draft.height;
    PixelRect labelBox{2, 2, w - 4, h - 4};
    switch (draft.shape) {
        case Shape::Diamond:
            outlined(fillDiamond, picture, {0, 0, w, h}, color);
            labelBox = {w / 5, h / 4, w * 3 / 5, h / 2};
            break;
        case Shape::Building: {
            // A footprint diamond, walls standing on it and a roof above.
            const int footprint = w / 2;
            outlined(fillDiamond, picture, {0, h - footprint, w, footprint}, darker(color, 0.6));
            picture.fillRect({w / 8, h / 3, w * 3 / 4, h - footprint / 2 - h / 3}, OUTLINE);
            picture.fillRect({w / 8 + 2, h / 3 + 2, w * 3 / 4 - 4, h - footprint / 2 - h / 3 - 4}, color);
            outlined(fillTriangle, picture, {0, 0, w, h / 3 + 2}, darker(color, 0.75));
            labelBox = {w / 8 + 2, h / 3 + 2, w * 3 / 4 - 4, std::max(12, h / 3)};
            break;
        }
        case Shape::Crop:
            outlined(fillEllipse, picture, {0, h / 4, w, h * 3 / 4}, color);
            labelBox = {4, h / 4, w - 8, h / 2};
            break;
        case Shape::Tree:
            picture.fillRect({w / 2 - 8, h / 2, 16, h / 2}, 0xFF7A5230);
            outlined(fillEllipse, picture, {0, 0, w, h * 2 / 3}, color);
            labelBox = {6, h / 6, w - 12, h / 3};
            break;
        case Shape::Round:
            outlined(fillEllipse, picture, {0, 0, w, h}, color);
            labelBox = {w / 6, h / 4, w * 2 / 3, h / 2};
            break;
        case Shape::Box:
            picture.drawRoundRect({0, 0, w, h}, 8, OUTLINE);
            picture.drawRoundRect({3, 3, w - 6, h - 6}, 6, color);
            picture.fillRect({0, h / 3, w, 4}, OUTLINE);
            break;
        case Shape::Fence:
            for (int post = 0; post < 4; ++post) picture.fillRect({post * (w - 8) / 3, 0, 8, h}, darker(color, 0.7));
            picture.fillRect({0, h / 4, w, 8}, color);
            picture.fillRect({0, h * 2 / 3, w, 8}, color);
            labelBox = {};
            break;
        case Shape::Figure:
            outlined(fillEllipse, picture, {0, 0, w, h}, color);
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
    }
    if (!draft.label.empty() && labelBox.width >= 24 && labelBox.height >= 10) drawLabel(picture, draft.label, labelBox);
    return picture;
}

void PlaceholderPainter::drawLabel(BitmapData& target, const std::string& label, const PixelRect& box) {
    platform::TextFormat format;
    // Hangul needs the Korean face; everything else reads better in the Latin one.
    const bool latin = std::all_of(label.begin(), label.end(), [](unsigned char c) { return c < 0x80; });
    format.font = latin ? "Verdana" : "korHead";
    format.size = std::clamp(box.height / 2, 9, 16);
    format.color = 0x141414;
    format.autoScale = true;
    format.minimumScaledSize = 7;
    const platform::RenderedText rendered = text_.render(label, format, box.width, box.height);
    target.copyPixels(rendered.bitmap, rendered.bitmap.rect(), box.x, box.y, true);
}

}  // namespace orvo::assets
