#include "TextStamp.h"

#include <cmath>
#include <numbers>

namespace orvo::assets {

platform::TextFormat TextStamp::bold(int size, std::uint32_t rgb) {
    platform::TextFormat format;
    format.font = "korHead";
    format.bold = true;
    format.size = size;
    format.color = rgb;
    format.wordWrap = false;
    return format;
}

void TextStamp::write(platform::BitmapData& target, const std::string& text, const platform::TextFormat& format,
                      const platform::PixelRect& box) {
    const platform::RenderedText rendered = text_.render(text, format, box.width, box.height);
    target.copyPixels(rendered.bitmap, rendered.bitmap.rect(), box.x, box.y, true);
}

// The outline is the text itself in the outline colour, stamped around a circle of the outline's
// width and then filled in towards the middle, under the text in its own colour.
void TextStamp::writeOutlined(platform::BitmapData& target, const std::string& text,
                              const platform::TextFormat& format, const platform::PixelRect& box,
                              std::uint32_t outlineRgb, int outlineWidth) {
    platform::TextFormat outlineFormat = format;
    outlineFormat.color = outlineRgb;
    const platform::RenderedText outline = text_.render(text, outlineFormat, box.width, box.height);
    constexpr int DIRECTIONS = 16;
    for (int ring = outlineWidth; ring > 0; ring -= 2) {
        for (int i = 0; i < DIRECTIONS; ++i) {
            const double angle = 2 * std::numbers::pi * i / DIRECTIONS;
            const int dx = int(std::lround(ring * std::cos(angle)));
            const int dy = int(std::lround(ring * std::sin(angle)));
            target.copyPixels(outline.bitmap, outline.bitmap.rect(), box.x + dx, box.y + dy, true);
        }
    }
    write(target, text, format, box);
}

}  // namespace orvo::assets
