/*
 * Turns a list of characters into a bitmap font: one page image and an XML description of where
 * each glyph lies on it. Each character is rendered alone, cropped to its advance, outlined if
 * asked and packed at once. The finished cells are held back until all are placed, because the
 * description states their count before the entries. The space follows a path of its own, since it
 * needs an advance but no pixels.
 */
#include "BitmapFontWriter.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "AtlasWriter.h"
#include "platform/media/MaxRectsPacker.h"

namespace orvo::assets {
namespace {

constexpr int PAGE_SIZE = 512;
constexpr std::uint32_t STROKE_COLOR = 0xFF3A2410;

// The place includes the one-pixel gap asked of the packer, so the description takes width and
// height from the bitmap instead.
struct Glyph {
    char character;
    platform::BitmapData bitmap;
    int advance;
    platform::PixelRect place;
};

// The glyph drawn in the outline colour at the eight neighbouring offsets, then itself on top.
platform::BitmapData withStroke(const platform::BitmapData& glyph) {
    // The recoloured copy keeps each pixel's alpha, so the outline has the same soft edges as the
    // glyph.
    platform::BitmapData shadow = glyph;
    for (std::uint32_t& pixel : shadow.pixels()) pixel = (pixel & 0xFF000000u) | (STROKE_COLOR & 0x00FFFFFFu);
    platform::BitmapData stroked(glyph.width() + 4, glyph.height() + 4, true, 0);
    // Offsets 0, 2 and 4 each way leave room for two pixels of outline on every side; the centre
    // (2, 2) is skipped because the glyph itself goes there.
    for (int dy = 0; dy <= 4; dy += 2)
        for (int dx = 0; dx <= 4; dx += 2)
            if (dx != 2 || dy != 2) stroked.draw(shadow, dx, dy);
    stroked.draw(glyph, 2, 2);
    return stroked;
}

}  // namespace

// The registry is declared before the rasterizer in the class, so it is already built when it is
// passed on here.
BitmapFontWriter::BitmapFontWriter() : text_(fonts_) {}

void BitmapFontWriter::write(const BitmapFontSpec& draft, const std::filesystem::path& folder) {
    platform::TextFormat format;
    format.font = "Verdana";
    format.size = draft.size;
    format.color = 0xFFFFFF;
    format.bold = draft.stroke;
    format.hAlign = platform::TextHAlign::Left;
    format.vAlign = platform::TextVAlign::Top;
    format.wordWrap = false;
    // Size 20 gives 25, or 29 with the outline's two pixels above and below.
    const int lineHeight = draft.size * 5 / 4 + (draft.stroke ? 4 : 0);

    std::vector<Glyph> glyphs;
    // This width stands when the character list has no space in it.
    int spaceAdvance = draft.size / 3;
    platform::MaxRectsPacker packer(PAGE_SIZE, PAGE_SIZE);
    for (const char c : draft.characters) {
        const platform::RenderedText rendered = text_.render(std::string(1, c), format, draft.size * 2, lineHeight);
        // The advance is the laid-out width of the single character; if the layout holds no
        // segment, half the font size serves.
        const int advance = rendered.layout.lines.empty() || rendered.layout.lines[0].segments.empty()
                                ? draft.size / 2
                                : rendered.layout.lines[0].segments[0].width;
        if (c == ' ') {
            spaceAdvance = advance;
            continue;
        }
        // With size 20 and an advance of 13 the cell is 13 by 25, and the outline makes it 17 by
        // 29, as tall as the line.
        platform::BitmapData cell(advance, draft.size * 5 / 4, true, 0);
        cell.copyPixels(rendered.bitmap, cell.rect(), 0, 0);
        if (draft.stroke) cell = withStroke(cell);
        const auto place = packer.insert(cell.width() + 1, cell.height() + 1);
        if (!place) throw std::runtime_error("font " + draft.name + " does not fit its page");
        // An outline widens the cell by four pixels but the advance by two, so neighbouring
        // outlined cells overlap by two and the text stays close.
        glyphs.push_back({c, std::move(cell), advance + (draft.stroke ? 2 : 0), *place});
    }

    platform::BitmapData page(PAGE_SIZE, PAGE_SIZE, true, 0);
    std::ostringstream fnt;
    // The count is one more than the glyphs because the space's entry is written separately, even
    // if the list has no space.
    fnt << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"" << xmlEscape(draft.name) << "\" size=\"" << draft.size
        << "\" bold=\"" << (draft.stroke ? 1 : 0) << "\" italic=\"0\"/>\n  <common lineHeight=\"" << lineHeight
        << "\" base=\"" << draft.size << "\" scaleW=\"" << PAGE_SIZE << "\" scaleH=\"" << PAGE_SIZE
        << "\" pages=\"1\"/>\n  <pages>\n    <page id=\"0\" file=\"" << xmlEscape(draft.name)
        << ".png\"/>\n  </pages>\n  <chars count=\"" << glyphs.size() + 1 << "\">\n";
    // The space has no picture, only an advance: the HUD's re-packing skips glyphs without area.
    fnt << "    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\""
        << spaceAdvance << "\" page=\"0\"/>\n";
    for (const Glyph& glyph : glyphs) {
        page.copyPixels(glyph.bitmap, glyph.bitmap.rect(), glyph.place.x, glyph.place.y);
        fnt << "    <char id=\"" << int(glyph.character) << "\" x=\"" << glyph.place.x << "\" y=\"" << glyph.place.y
            << "\" width=\"" << glyph.bitmap.width() << "\" height=\"" << glyph.bitmap.height()
            << "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"" << glyph.advance << "\" page=\"0\"/>\n";
    }
    fnt << "  </chars>\n</font>\n";
    std::filesystem::create_directories(folder);
    page.savePng((folder / (draft.name + ".png")).string());
    writeTextFile(folder / (draft.name + ".fnt"), fnt.str());
}

}  // namespace orvo::assets
