#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/BitmapData.h"
#include "platform/media/PixelRect.h"
#include "platform/media/TextFormat.h"
#include "platform/media/TextMarkup.h"

namespace platform {

class FontRegistry;
class TrueTypeFontCache;

// One styled piece of a laid-out line; x is relative to the line's left edge.
struct TextSegment {
    std::string text;
    std::string face;  // the format's face, or the fallback face for characters the format's face lacks
    std::uint32_t color = 0;
    bool bold = false;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    PixelRect bounds;  // in box coordinates
};

// Where text goes in its box. The box is the requested one unless auto-size changed it.
struct TextLayout {
    int width = 0;
    int height = 0;
    int fontSize = 0;  // smaller than asked when auto-scale shrank the text
    int lineHeight = 0;
    std::vector<TextLine> lines;
    PixelRect bounds;  // union of the lines' bounds; empty for empty text
    // Line ends that fall inside a word too long for its line, rather than at a space or a line break.
    int wordBreaks = 0;
};

struct RenderedText {
    TextLayout layout;
    BitmapData bitmap;  // layout.width x layout.height, transparent outside the glyphs
    // Where the glyphs' visible pixels lie in box coordinates, also where they reach past the box
    // (the bitmap cuts them there); empty for empty text.
    PixelRect inkBounds;
};

// Lays out and draws text with TrueType faces of a FontRegistry into bitmaps. Lines wrap at spaces,
// and a word longer than the line breaks between characters (Korean labels often have no spaces).
class TextRasterizer {
public:
    // Glyph edges fade out; pixels fainter than this are not counted as the text's ink.
    static constexpr std::uint32_t INK_ALPHA = 64;

    explicit TextRasterizer(const FontRegistry& fonts);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Both throw MediaError when the format's face cannot be found or opened.
    TextLayout layout(const std::string& text, const TextFormat& format, int width, int height);
    RenderedText render(const std::string& text, const TextFormat& format, int width, int height);

private:
    struct StyledChar {
        std::string bytes;
        int style = 0;          // index into styles_
        bool fallback = false;  // drawn in the registry's fallback face
    };
    struct Style {
        std::uint32_t color;
        bool bold;
    };

    TextLayout layoutAtSize(const std::vector<TextRun>& runs, const TextFormat& format, int size, int width,
                            int height);
    // Adds to wordBreaks each line it has to end inside a word.
    std::vector<std::pair<std::size_t, std::size_t>> breakParagraph(const std::vector<StyledChar>& chars,
                                                                    std::size_t begin, std::size_t end,
                                                                    int maxWidth, bool wrap, int& wordBreaks);
    std::vector<TextSegment> segmentsOf(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end);
    int measure(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end);
    // Gives where the segment's visible pixels fell, in the target's coordinates (also outside it).
    PixelRect drawSegment(BitmapData& target, const TextSegment& segment, int x, int y);
    void markFallbackCharacters(std::vector<StyledChar>& chars);

    std::unique_ptr<TrueTypeFontCache> fonts_;
    // The face and size of the layout in progress; segments and measurements use them.
    std::string face_;
    std::string fallbackFace_;
    int size_ = 0;
    std::vector<Style> styles_;
};

}  // namespace platform
