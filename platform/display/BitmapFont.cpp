/*
 * Turns text runs into placed glyph rectangles. layout first breaks the decoded characters into
 * lines in the font's own units, then scales and aligns these lines within the box. Glyph textures
 * are cut from the page texture when first needed and kept by glyph id.
 */
#include "platform/display/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct LaidChar {
    std::uint32_t code;
    std::uint32_t color;
    double x;  // pen position on its line, unscaled
};

struct Line {
    std::vector<LaidChar> chars;
    double width = 0;  // unscaled
};

// Decodes UTF-8; a broken byte stands for itself so that bad text still shows something.
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > text.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9 it leaves 3, and 3 << 6 joined
        // with 0x29 gives 0xE9.
        std::uint32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : c);
        // After a broken sequence only the lead byte is used up, so decoding resumes at the very
        // next byte.
        i += valid ? std::size_t(length) : 1;
    }
    return out;
}

}  // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, BitmapFontDescription description)
    : texture_(std::move(texture)), description_(std::move(description)) {
    if (description_.pages.size() > 1) logWarning("bitmap font " + description_.face + ": only its first page is used");
}

double BitmapFont::nativeSize() const {
    // The sign of the size is ignored, and a size of 0 falls back to a line height of at least 1,
    // so dividing by the result is always defined.
    const double size = std::abs(description_.size);
    return size > 0 ? size : std::max(1, description_.lineHeight);
}

// The furthest that a glyph's image reaches past its own advance, in unscaled units and never
// below 0.
double BitmapFont::overhang() const {
    double widest = 0;
    for (const auto& [code, glyph] : description_.chars)
        widest = std::max(widest, double(glyph.xoffset + glyph.width - glyph.xadvance));
    return widest;
}

std::shared_ptr<Texture> BitmapFont::glyphTexture(const BitmapFontChar& glyph) const {
    auto& made = glyphTextures_[glyph.id];
    // Without a page texture the entry stays null, and glyphs are still placed but with no
    // texture.
    if (!made && texture_) made = Texture::fromTexture(texture_, Rectangle(glyph.x, glyph.y, glyph.width, glyph.height));
    return made;
}

BitmapTextLayout BitmapFont::layout(const std::vector<TextRun>& runs, const TextFormat& format, double boxWidth,
                                    double boxHeight) const {
    const double scale = format.size > 0 ? format.size / nativeSize() : 1.0;
    const bool growWidth = format.autoSize == TextAutoSize::Horizontal || format.autoSize == TextAutoSize::BothDirections;
    const bool growHeight = format.autoSize == TextAutoSize::Vertical || format.autoSize == TextAutoSize::BothDirections;
    const bool wrap = format.wordWrap && !growWidth && boxWidth > 0;
    // Lines are measured unscaled, so the box is converted instead: 200 wide at scale 0.5 allows
    // 400. Without wrapping the limit is too large to be reached.
    const double maxWidth = wrap ? boxWidth / scale : 1e300;

    std::vector<Line> lines(1);
    int wordBreaks = 0;
    std::uint32_t previous = 0;
    for (const TextRun& run : runs) {
        for (std::uint32_t code : codePoints(run.text)) {
            if (code == '\n') {
                lines.emplace_back();
                // Kerning must not reach across a line break.
                previous = 0;
                continue;
            }
            const BitmapFontChar* glyph = description_.findChar(code);
            if (!glyph) continue;  // a character the font lacks takes no room
            Line* line = &lines.back();
            const double pen = line->width + (previous ? description_.kerning(previous, code) : 0);
            // A space never starts a new line; it may hang over the edge. The test for an empty
            // line lets a glyph wider than the box stand alone instead of breaking for ever.
            if (pen + glyph->xadvance > maxWidth && !line->chars.empty() && code != ' ') {
                // Break after the last space when there is one, else before this character.
                std::size_t breakAt = line->chars.size();
                for (std::size_t k = line->chars.size(); k-- > 0;) {
                    if (line->chars[k].code == ' ') {
                        breakAt = k;
                        break;
                    }
                }
                // No space was found, so the break falls inside a word.
                if (breakAt == line->chars.size()) ++wordBreaks;
                Line next;
                const std::size_t firstMoved = breakAt < line->chars.size() ? breakAt + 1 : breakAt;
                // Moved characters slide left so that the first one sits at 0. With a limit of 100
                // and advances of 30, "a bc" breaks when c would end at 120: b moves from 60 to 0
                // and c follows at 30.
                const double shift = firstMoved < line->chars.size() ? line->chars[firstMoved].x : line->width;
                for (std::size_t k = firstMoved; k < line->chars.size(); ++k) {
                    LaidChar moved = line->chars[k];
                    moved.x -= shift;
                    next.chars.push_back(moved);
                }
                next.width = line->width - shift;
                // Cuts off the space at the break too, so it does not count in the width used for
                // alignment.
                line->chars.resize(breakAt);
                line->width = line->chars.empty() ? 0 : line->chars.back().x + description_.findChar(line->chars.back().code)->xadvance;
                lines.push_back(std::move(next));
                // The push may have moved the vector's storage, so the old pointer must be
                // replaced.
                line = &lines.back();
            }
            // Worked out again because the line may have changed; the first character of a line
            // gets no kerning.
            const double x = line->width + (previous && !line->chars.empty() ? description_.kerning(previous, code) : 0);
            line->chars.push_back({code, run.color, x});
            line->width = x + glyph->xadvance;
            previous = code;
        }
    }

    BitmapTextLayout out;
    out.wordBreaks = wordBreaks;
    double widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width * scale);
    const double lineStep = (description_.lineHeight + format.leading) * scale;
    const double textHeight = lineStep * double(lines.size());
    out.boxWidth = growWidth ? std::ceil(widest) : boxWidth;
    out.boxHeight = growHeight ? std::ceil(textHeight) : boxHeight;

    double top = 0;
    // Text taller than the box gives a negative top, so centred text spills over both edges
    // evenly.
    if (format.vAlign == TextVAlign::Center) top = (out.boxHeight - textHeight) / 2;
    if (format.vAlign == TextVAlign::Bottom) top = out.boxHeight - textHeight;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        double left = 0;
        if (format.hAlign == TextHAlign::Center) left = (out.boxWidth - line.width * scale) / 2;
        if (format.hAlign == TextHAlign::Right) left = out.boxWidth - line.width * scale;
        const double y = top + lineStep * double(i);
        for (const LaidChar& c : line.chars) {
            // Only characters found in the font were laid out, so this lookup succeeds.
            const BitmapFontChar& glyph = *description_.findChar(c.code);
            // Glyphs without an image, such as a typical space, draw nothing; their advance is
            // already in the positions.
            if (glyph.width <= 0 || glyph.height <= 0) continue;
            GlyphPlacement placed{glyphTexture(glyph), left + (c.x + glyph.xoffset) * scale, y + glyph.yoffset * scale,
                                  glyph.width * scale, glyph.height * scale, c.color};
            const Rectangle rect(placed.x, placed.y, placed.width, placed.height);
            // Starts from the first glyph's rectangle, so the default one does not stretch the
            // bounds.
            out.bounds = first ? rect : out.bounds.unionWith(rect);
            first = false;
            out.glyphs.push_back(std::move(placed));
        }
    }
    return out;
}

}  // namespace platform
