/*
 * Lays out and draws text with real fonts, then checks the bounds, the segments and single pixels.
 * layout gives the positions of lines and segments, and render adds a bitmap drawn from them.
 * Glyph sizes depend on the font files, so the tests mostly compare results with the box, with
 * each other or with loose minimums instead of exact measures.
 */
#include "platform/media/TextRasterizer.h"

#include <gtest/gtest.h>

#include "platform/media/FontRegistry.h"
#include "platform/media/MediaError.h"

using namespace platform;

namespace {

class TextRasterizerTest : public ::testing::Test {
protected:
    // Fields not set here keep their TextFormat defaults. The word-wrap test relies on that: it
    // never switches wrapping on, only off.
    static TextFormat format(const std::string& font, int size) {
        TextFormat result;
        result.font = font;
        result.size = size;
        return result;
    }

    // Counts drawn pixels inside and outside a rectangle.
    static std::pair<int, int> inkInsideAndOutside(const BitmapData& bitmap, const PixelRect& rect) {
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // The top byte is alpha. Faint edge pixels count as ink too, so even a soft edge
                // outside the rectangle is noticed.
                if (bitmap.getPixel32(x, y) >> 24 == 0) continue;
                (rect.contains(x, y) ? inside : outside) += 1;
            }
        }
        return {inside, outside};
    }

    // Must stay above the rasterizer, which is built from it: members are initialised in order of
    // declaration.
    FontRegistry fonts;
    TextRasterizer rasterizer{fonts};
};

}  // namespace

TEST_F(TextRasterizerTest, HangulRendersInsideItsBounds) {
    for (const bool bold : {false, true}) {
        TextFormat korean = format("korHead", 24);
        korean.bold = bold;
        const RenderedText text = rasterizer.render("안녕하세요 농장", korean, 240, 60);
        ASSERT_EQ(text.bitmap.width(), 240);
        ASSERT_EQ(text.bitmap.height(), 60);
        ASSERT_FALSE(text.layout.bounds.isEmpty());
        const auto [inside, outside] = inkInsideAndOutside(text.bitmap, text.layout.bounds);
        // A loose minimum that shows glyphs were really drawn; a blank bitmap would pass the check
        // for ink outside.
        EXPECT_GT(inside, 200) << "bold " << bold;
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(TextRasterizerTest, HorizontalAndVerticalAlignmentPlaceTheBounds) {
    struct Case { TextHAlign h; TextVAlign v; int expectedX; int expectedY; };
    TextFormat plain = format("Verdana", 16);
    // Only the size is taken from this layout. The expected positions are worked out from it, so
    // alignment may move the text but not resize it. Centring rounds down: a width of 41 in 200
    // would give (200 - 41) / 2 = 79.
    const TextLayout probe = rasterizer.layout("Farm", plain, 200, 100);
    const int w = probe.bounds.width;
    const int h = probe.bounds.height;
    for (const Case c : {Case{TextHAlign::Left, TextVAlign::Top, 0, 0},
                         Case{TextHAlign::Center, TextVAlign::Center, (200 - w) / 2, (100 - h) / 2},
                         Case{TextHAlign::Right, TextVAlign::Bottom, 200 - w, 100 - h}}) {
        plain.hAlign = c.h;
        plain.vAlign = c.v;
        const TextLayout layout = rasterizer.layout("Farm", plain, 200, 100);
        EXPECT_EQ(layout.bounds, (PixelRect{c.expectedX, c.expectedY, w, h}));
    }
}

TEST_F(TextRasterizerTest, WordWrapKeepsLinesInsideTheBox) {
    struct Case { std::string font; std::string text; std::size_t minimumLines; };
    // The last sentence has no spaces, so it can stay within 120 only if lines may also break
    // between characters.
    for (const Case& c : {Case{"Verdana", "the quick brown fox jumps over the lazy dog", 3},
                          Case{"korHead", "오늘은 밭에서 당근을 수확하고 공장에서 주스를 만들어요", 3},
                          Case{"korHead", "띄어쓰기가없는아주긴한국어문장입니다", 3}}) {
        TextFormat wrapped = format(c.font, 18);
        const TextLayout layout = rasterizer.layout(c.text, wrapped, 120, 300);
        EXPECT_GE(layout.lines.size(), c.minimumLines) << c.text;
        std::string joined;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.bounds.width, 120) << c.text;
            EXPECT_GE(line.bounds.x, 0);
            for (const TextSegment& segment : line.segments) joined += segment.text;
        }
        std::string withoutSpaces = c.text;
        // A line break may swallow the space it replaces, so spaces are removed from both sides
        // before comparing. Everything else must match in order.
        std::erase(withoutSpaces, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, withoutSpaces) << "wrapping loses or repeats no character";

        wrapped.wordWrap = false;
        // Without wrapping the text stays on one line, even where it is wider than the box.
        EXPECT_EQ(rasterizer.layout(c.text, wrapped, 120, 300).lines.size(), 1u);
    }
}

TEST_F(TextRasterizerTest, LineBreaksAndAutoSize) {
    TextFormat multi = format("Verdana", 14);
    multi.markup = true;
    // A newline and a <br> each end a line, so two breaks give three lines.
    const TextLayout fixed = rasterizer.layout("one\ntwo<br>three", multi, 300, 200);
    ASSERT_EQ(fixed.lines.size(), 3u);
    EXPECT_EQ(fixed.lines[1].bounds.y - fixed.lines[0].bounds.y, fixed.lineHeight);

    multi.autoSize = TextAutoSize::BothDirections;
    // The 10 by 10 box must not limit the text. The layout takes the size of the text, which
    // leaves no spare room, so the bounds start at 0,0.
    const TextLayout grown = rasterizer.layout("one\ntwo<br>a longer third line", multi, 10, 10);
    EXPECT_EQ(grown.width, grown.bounds.width);
    EXPECT_EQ(grown.height, grown.bounds.height);
    EXPECT_EQ(grown.bounds.x, 0);
    EXPECT_EQ(grown.bounds.y, 0);

    multi.autoSize = TextAutoSize::Vertical;
    // Here the width stays at 80 and only the height grows. More than two line heights means that
    // the text wrapped onto at least a third line.
    const TextLayout tall = rasterizer.layout("many words that need to wrap in a narrow box", multi, 80, 10);
    EXPECT_EQ(tall.width, 80);
    EXPECT_GT(tall.height, 2 * tall.lineHeight);
    EXPECT_EQ(tall.height, tall.bounds.height);
}

TEST_F(TextRasterizerTest, AutoScaleShrinksUntilTheTextFits) {
    TextFormat scaled = format("korHead", 40);
    scaled.autoScale = true;
    // With wrapping off the text cannot move to a second line, so a smaller font is the only way
    // into the 100 by 40 box.
    scaled.wordWrap = false;
    const TextLayout layout = rasterizer.layout("수확하기 Harvest", scaled, 100, 40);
    EXPECT_LT(layout.fontSize, 40);
    EXPECT_LE(layout.bounds.width, 100);
    EXPECT_LE(layout.bounds.height, 40);
    scaled.autoScale = false;
    EXPECT_EQ(rasterizer.layout("수확하기 Harvest", scaled, 100, 40).fontSize, 40);
}

TEST_F(TextRasterizerTest, MarkupColoursShowAtProbedPixels) {
    TextFormat colored = format("Verdana", 28);
    colored.markup = true;
    colored.color = 0x00FF00;
    // The last part has no font tag, so it shows the format's own green, and bold as well.
    const RenderedText text = rasterizer.render(
        "<font color='#FF0000'>MMMM</font><font color=\"0x0000FF\">MMMM</font><b>MM</b>", colored, 400, 60);
    ASSERT_EQ(text.layout.lines.size(), 1u);
    const TextLine& line = text.layout.lines[0];
    ASSERT_EQ(line.segments.size(), 3u);
    EXPECT_TRUE(line.segments[2].bold);
    for (const std::uint32_t expected : {0xFF0000u, 0x0000FFu, 0x00FF00u}) {
        // Red, blue and green belong to segments 0, 1 and 2, in the order of the markup.
        const TextSegment& segment = line.segments[expected == 0xFF0000u ? 0 : expected == 0x0000FFu ? 1 : 2];
        int solid = 0;
        for (int y = line.bounds.y; y < line.bounds.bottom(); ++y) {
            // segment.x counts from the left edge of the line, so the line's own x has to be
            // added.
            for (int x = line.bounds.x + segment.x; x < line.bounds.x + segment.x + segment.width; ++x) {
                const std::uint32_t pixel = text.bitmap.getPixel32(x, y);
                // Partly transparent edge pixels are skipped, as blending may alter their colour.
                // The count below makes sure that enough solid pixels were compared.
                if (pixel >> 24 != 0xFF) continue;
                ++solid;
                ASSERT_EQ(pixel & 0xFFFFFF, expected) << "at " << x << "," << y;
            }
        }
        EXPECT_GT(solid, 20) << std::hex << expected;
    }
}

TEST_F(TextRasterizerTest, CharactersALatinFaceLacksComeFromTheFallbackFace) {
    const TextLayout mixed = rasterizer.layout("Farm 농장", format("Verdana", 20), 300, 40);
    ASSERT_EQ(mixed.lines.size(), 1u);
    const auto& segments = mixed.lines[0].segments;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].face, "Verdana");
    // The space stays with the Latin part; the split comes at the first character Verdana lacks.
    EXPECT_EQ(segments[0].text, "Farm ");
    EXPECT_EQ(segments[1].face, "korHead");
    EXPECT_EQ(segments[1].text, "농장");

    // A separate registry, so that the fixture's own fallback setting stays untouched.
    FontRegistry withoutFallback;
    withoutFallback.setFallbackFace("");
    TextRasterizer plain(withoutFallback);
    const TextLayout boxes = plain.layout("Farm 농장", format("Verdana", 20), 300, 40);
    ASSERT_EQ(boxes.lines[0].segments.size(), 1u);
    EXPECT_EQ(boxes.lines[0].segments[0].face, "Verdana");
}

TEST_F(TextRasterizerTest, EmptyTextAndUnknownFaces) {
    const RenderedText empty = rasterizer.render("", format("korHead", 20), 50, 20);
    EXPECT_TRUE(empty.layout.bounds.isEmpty());
    // The empty rectangle contains no pixel, so ink anywhere would count as outside; zero means a
    // blank bitmap.
    EXPECT_EQ(inkInsideAndOutside(empty.bitmap, {}).second, 0);
    // The fallback face covers missing characters, not a face name that nobody registered.
    EXPECT_THROW(rasterizer.layout("x", format("plain", 20), 50, 20), MediaError);
}
