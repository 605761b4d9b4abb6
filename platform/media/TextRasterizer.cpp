/*
 * Turns styled runs into positioned line segments and draws them through SDL_ttf. A layout
 * flattens the runs into single characters, marks those that need the fallback face, breaks each
 * paragraph into index ranges, and then turns the ranges into measured segments and aligned lines.
 * Measuring and drawing both read face_, size_, fallbackFace_ and styles_, which layoutAtSize
 * sets, so a layout has to come before any of them. These members also mean that one object can
 * work on only one layout at a time.
 */
#include "platform/media/TextRasterizer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/media/FontRegistry.h"
#include "platform/media/MediaError.h"
#include "platform/media/TrueTypeFontCache.h"
#include "platform/media/Utf8.h"

namespace platform {

namespace {

// Lets a unique_ptr own an SDL surface, so drawSegment frees its surfaces also when it throws
// halfway.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isSpace(const std::string& character) { return character == " " || character == "\t"; }

int alignedOffset(int box, int content, int alignment) {
    // alignment: 0 start, 1 centre, 2 end
    if (alignment == 0) return 0;
    // In a box of 100, content of 30 starts at 35 when centred and at 70 when aligned to the end.
    // Content larger than the box gives a negative offset: 130 starts at -15 or -30, so it sticks
    // out on both sides or before the start.
    return alignment == 1 ? (box - content) / 2 : box - content;
}

int hAlignment(TextHAlign align) { return align == TextHAlign::Left ? 0 : (align == TextHAlign::Center ? 1 : 2); }
int vAlignment(TextVAlign align) { return align == TextVAlign::Top ? 0 : (align == TextVAlign::Center ? 1 : 2); }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not count, or its default position 0,0 would stretch the union to
    // the corner of the box.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

TextRasterizer::TextRasterizer(const FontRegistry& fonts) : fonts_(std::make_unique<TrueTypeFontCache>(fonts)) {}

// Defined here because unique_ptr needs the complete TrueTypeFontCache to delete it, and the
// header only declares that class.
TextRasterizer::~TextRasterizer() = default;

TextLayout TextRasterizer::layout(const std::string& text, const TextFormat& format, int width, int height) {
    const std::vector<TextRun> runs = TextMarkup::parse(text, format.markup, format.color, format.bold);
    const bool mayShrink = format.autoScale && format.autoSize == TextAutoSize::None;
    const int smallest = std::max(format.minimumScaledSize, 1);
    // Tries one pixel size after another and takes the first that fits. With size 12 and a minimum
    // of 6 that is at most seven full layouts, because wrapping can change with each size. The
    // smallest size is returned even if the text still overflows.
    for (int size = std::max(format.size, 1);; --size) {
        TextLayout result = layoutAtSize(runs, format, size, width, height);
        const bool fits = result.bounds.width <= width && result.bounds.height <= height;
        if (!mayShrink || fits || size <= smallest) return result;
    }
}

RenderedText TextRasterizer::render(const std::string& text, const TextFormat& format, int width, int height) {
    RenderedText rendered{layout(text, format, width, height), {}, {}};
    rendered.bitmap = BitmapData(rendered.layout.width, rendered.layout.height, true);
    face_ = format.font;
    size_ = rendered.layout.fontSize;
    for (const TextLine& line : rendered.layout.lines) {
        for (const TextSegment& segment : line.segments) {
            // Segment positions count from the line's left edge, so the line's own offset is added
            // to get box coordinates.
            const PixelRect ink = drawSegment(rendered.bitmap, segment, line.bounds.x + segment.x, line.bounds.y);
            rendered.inkBounds = unite(rendered.inkBounds, ink);
        }
    }
    return rendered;
}

TextLayout TextRasterizer::layoutAtSize(const std::vector<TextRun>& runs, const TextFormat& format, int size,
                                        int width, int height) {
    face_ = format.font;
    size_ = size;
    styles_.clear();
    std::vector<StyledChar> chars;
    for (const TextRun& run : runs) {
        styles_.push_back({run.color, run.bold});
        for (std::size_t at = 0; at < run.text.size();) {
            const std::size_t length = utf8::characterLength(run.text, at);
            // One entry per UTF-8 character rather than per byte, so a line can never be split
            // inside a character.
            chars.push_back({run.text.substr(at, length), int(styles_.size()) - 1});
            at += length;
        }
    }
    markFallbackCharacters(chars);
    const bool growsWidth =
        format.autoSize == TextAutoSize::Horizontal || format.autoSize == TextAutoSize::BothDirections;
    const bool growsHeight =
        format.autoSize == TextAutoSize::Vertical || format.autoSize == TextAutoSize::BothDirections;
    const bool wrap = format.wordWrap && !growsWidth;

    std::vector<std::pair<std::size_t, std::size_t>> lineRanges;
    int wordBreaks = 0;
    // The loop ends only after handling the stretch behind the last line break, so "a\n" gives two
    // lines, the second one empty, and empty text still gives one line.
    for (std::size_t begin = 0;;) {
        std::size_t end = begin;
        while (end < chars.size() && chars[end].bytes != "\n") ++end;
        for (const auto& range : breakParagraph(chars, begin, end, width, wrap, wordBreaks))
            lineRanges.push_back(range);
        if (end >= chars.size()) break;
        begin = end + 1;
    }

    // Line spacing comes from the format's own face and weight, so bold runs or fallback
    // characters do not make single lines taller.
    TTF_Font* regular = fonts_->font(face_, format.bold, size);
    TextLayout result;
    result.fontSize = size;
    result.wordBreaks = wordBreaks;
    result.lineHeight = TTF_FontLineSkip(regular) + format.leading;
    const int fontHeight = TTF_FontHeight(regular);
    int widest = 0;
    for (const auto& [begin, end] : lineRanges) {
        TextLine line;
        line.segments = segmentsOf(chars, begin, end);
        line.bounds.width = line.segments.empty() ? 0 : line.segments.back().x + line.segments.back().width;
        widest = std::max(widest, line.bounds.width);
        result.lines.push_back(std::move(line));
    }
    // The last line counts with its font height instead of the line distance: three lines at a
    // distance of 15 and a font height of 14 take 2 * 15 + 14 = 44 pixels. There is at least one
    // line, so the subtraction cannot wrap around.
    const int textHeight = int(result.lines.size() - 1) * result.lineHeight + fontHeight;
    result.width = growsWidth ? widest : width;
    result.height = growsHeight ? textHeight : height;
    const int top = alignedOffset(result.height, textHeight, vAlignment(format.vAlign));
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        TextLine& line = result.lines[i];
        line.bounds.x = alignedOffset(result.width, line.bounds.width, hAlignment(format.hAlign));
        line.bounds.y = top + int(i) * result.lineHeight;
        line.bounds.height = fontHeight;
        // Lines without width stay out of the bounds, so blank lines at the start or end do not
        // count when layout tests whether the text fits.
        if (line.bounds.width > 0) result.bounds = unite(result.bounds, line.bounds);
    }
    return result;
}

// Fills lines greedily and returns index ranges into chars. Take characters 10 wide and a limit of
// 50. For "aaa bbb", "aaa" fits, but both words need 70, so [0,4) is closed and "bbb" is tried
// again on a new line. For "abcdefgh", which does not fit even alone, the line is cut to [0,5),
// wordBreaks goes up by one, and [5,8) goes through the loop again.
std::vector<std::pair<std::size_t, std::size_t>> TextRasterizer::breakParagraph(const std::vector<StyledChar>& chars,
                                                                                std::size_t begin, std::size_t end,
                                                                                int maxWidth, bool wrap,
                                                                                int& wordBreaks) {
    if (!wrap) return {{begin, end}};
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t lineStart = begin;
    std::size_t lineEnd = begin;
    std::size_t tokenStart = begin;
    while (tokenStart < end) {
        // A token is a word with the spaces after it; spaces at the end of a line take no room.
        std::size_t wordEnd = tokenStart;
        while (wordEnd < end && !isSpace(chars[wordEnd].bytes)) ++wordEnd;
        std::size_t tokenEnd = wordEnd;
        while (tokenEnd < end && isSpace(chars[tokenEnd].bytes)) ++tokenEnd;

        // Measures the line from its start instead of adding up word widths, so the spaces between
        // words and the spacing within a segment are included.
        if (measure(chars, lineStart, wordEnd) <= maxWidth) {
            lineEnd = tokenEnd;
            tokenStart = tokenEnd;
        } else if (lineEnd > lineStart) {
            lines.emplace_back(lineStart, lineEnd);
            // tokenStart stays where it is, so the same word is measured again on the empty line.
            lineStart = lineEnd = tokenStart;
        } else {
            // The word alone is wider than the line: break it after the last character that fits.
            std::size_t split = tokenStart + 1;
            while (split < wordEnd && measure(chars, tokenStart, split + 1) <= maxWidth) ++split;
            if (split < wordEnd) ++wordBreaks;
            lines.emplace_back(lineStart, split);
            lineStart = lineEnd = tokenStart = split;
        }
    }
    // An empty paragraph still yields one empty range, which keeps blank lines in the layout. No
    // extra line is added when the last word was cut exactly at the end.
    if (lineEnd > lineStart || lines.empty()) lines.emplace_back(lineStart, std::max(lineEnd, lineStart));
    return lines;
}

// Each segment starts where the previous one ends, so the last one's right edge is the width of
// the whole range, without its trailing spaces.
int TextRasterizer::measure(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end) {
    const std::vector<TextSegment> segments = segmentsOf(chars, begin, end);
    return segments.empty() ? 0 : segments.back().x + segments.back().width;
}

std::vector<TextSegment> TextRasterizer::segmentsOf(const std::vector<StyledChar>& chars, std::size_t begin,
                                                    std::size_t end) {
    while (end > begin && isSpace(chars[end - 1].bytes)) --end;
    std::vector<TextSegment> segments;
    int x = 0;
    for (std::size_t at = begin; at < end;) {
        const int style = chars[at].style;
        const bool fallback = chars[at].fallback;
        TextSegment segment{{}, fallback ? fallbackFace_ : face_, styles_[style].color, styles_[style].bold, x, 0};
        // A segment ends where the style or the need for the fallback face changes, because
        // SDL_ttf measures and draws a string with one font and one colour.
        for (; at < end && chars[at].style == style && chars[at].fallback == fallback; ++at) {
            segment.text += chars[at].bytes;
        }
        int height = 0;
        TTF_Font* font = fonts_->font(segment.face, segment.bold, size_);
        if (TTF_SizeUTF8(font, segment.text.c_str(), &segment.width, &height) != 0) {
            throw MediaError("cannot measure text in font face '" + segment.face + "': " + TTF_GetError());
        }
        x += segment.width;
        segments.push_back(std::move(segment));
    }
    return segments;
}

// Runs before line breaking, since a character from the fallback face can have another width. The
// fallback face is read from the registry anew for each layout, so giving it up after an error
// lasts for this layout only.
void TextRasterizer::markFallbackCharacters(std::vector<StyledChar>& chars) {
    fallbackFace_ = fonts_->registry().fallbackFace();
    if (fallbackFace_.empty() || fallbackFace_ == face_) return;
    for (StyledChar& character : chars) {
        const char32_t codePoint = utf8::decode(character.bytes, 0);
        // Spaces, tabs and line breaks keep the format's face and do not split a segment.
        if (codePoint <= 0x20) continue;
        const bool bold = styles_[character.style].bold;
        // Outside the try block on purpose of flow: an error from the format's own face goes to
        // the caller, while one from the fallback face is only logged.
        if (TTF_GlyphIsProvided32(fonts_->font(face_, bold, size_), codePoint)) continue;
        try {
            // The mark is set only if the fallback face really has the glyph; a character that
            // both lack stays in the format's face.
            character.fallback = TTF_GlyphIsProvided32(fonts_->font(fallbackFace_, bold, size_), codePoint) != 0;
        } catch (const MediaError& error) {
            // Without its fallback the text still shows in its own face, with boxes for what it lacks.
            logWarning(std::string("text: no fallback face: ") + error.what());
            fallbackFace_.clear();
            return;
        }
    }
}

PixelRect TextRasterizer::drawSegment(BitmapData& target, const TextSegment& segment, int x, int y) {
    // Each cast keeps the low 8 bits, so 0xFF8000 becomes 255, 128, 0.
    const SDL_Color color{Uint8(segment.color >> 16), Uint8(segment.color >> 8), Uint8(segment.color), 255};
    const SurfacePointer rendered(
        TTF_RenderUTF8_Blended(fonts_->font(segment.face, segment.bold, size_), segment.text.c_str(), color));
    if (!rendered) throw MediaError("cannot draw text in font face '" + segment.face + "': " + TTF_GetError());
    // The conversion gives one 32-bit ARGB value per pixel, which the row copy below relies on.
    const SurfacePointer argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw MediaError(std::string("cannot convert drawn text: ") + SDL_GetError());
    // The segment gets a bitmap of its own, so its ink can be measured whole, including parts that
    // the target cuts off.
    BitmapData glyphs(argb->w, argb->h, true);
    SDL_LockSurface(argb.get());
    for (int row = 0; row < argb->h; ++row) {
        // pitch is the length of a row in bytes and may include padding, so each row's start is
        // computed in bytes and the rows are copied one at a time.
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                    std::ptrdiff_t(row) * argb->pitch);
        std::copy_n(source, argb->w, glyphs.row(row).begin());
    }
    SDL_UnlockSurface(argb.get());
    target.draw(glyphs, x, y);
    const PixelRect ink = glyphs.visibleBounds(TextRasterizer::INK_ALPHA);
    // The ink was measured from the segment's corner and is moved to the target's coordinates; an
    // empty result needs no move because unite skips it.
    return ink.isEmpty() ? ink : PixelRect{ink.x + x, ink.y + y, ink.width, ink.height};
}

}  // namespace platform
