/*
 * Lays text out lazily. The setters only mark the field dirty; the next measurement, bounds query
 * or render runs rebuild(), which draws with a registered bitmap font of the format's font name or
 * else with the rasteriser. Both paths write the box, the text's bounds and the word breaks back
 * into the field, so a getter of any of these has to rebuild first. The font table and the
 * rasteriser are shared by all fields, and changing either does not mark existing fields dirty.
 */
#include "platform/display/TextField.h"

#include <cmath>
#include <map>

#include "platform/core/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/media/FontRegistry.h"
#include "platform/media/MediaError.h"
#include "platform/media/TextMarkup.h"
#include "platform/media/TextRasterizer.h"

namespace platform {

namespace {

// A local static is built on the first call, so a font can be registered even while other files'
// statics are being initialised.
std::map<std::string, std::shared_ptr<BitmapFont>>& bitmapFonts() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

std::shared_ptr<TextRasterizer>& rasterizerSlot() {
    static std::shared_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}

TextRasterizer& rasterizer() {
    auto& slot = rasterizerSlot();
    if (!slot) {
        // The registry is static so that it outlives this call; a default rasteriser made again
        // after setTextRasterizer(nullptr) gets the same one.
        static FontRegistry registry;
        slot = std::make_shared<TextRasterizer>(registry);
    }
    return *slot;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxWidth_(width), boxHeight_(height) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // Equal text keeps the finished picture. The format setters make no such check and cost a
    // rebuild even for an unchanged value.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(TextFormat format) {
    format_ = std::move(format);
    invalidate();
}

void TextField::setFontName(std::string name) {
    format_.font = std::move(name);
    invalidate();
}

void TextField::setFontSize(int size) {
    format_.size = size;
    invalidate();
}

void TextField::setColor(std::uint32_t rgb) {
    // Drops whatever lies above the 24 colour bits: 0xFF336699 is kept as 0x336699.
    format_.color = rgb & 0xFFFFFF;
    invalidate();
}

void TextField::setBold(bool bold) {
    format_.bold = bold;
    invalidate();
}

void TextField::setHAlign(TextHAlign align) {
    format_.hAlign = align;
    invalidate();
}

void TextField::setVAlign(TextVAlign align) {
    format_.vAlign = align;
    invalidate();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    format_.autoSize = autoSize;
    invalidate();
}

void TextField::setMarkup(bool on) {
    format_.markup = on;
    invalidate();
}

double TextField::boxWidth() const {
    // The layout may change the box, so a size read before the rebuild could be stale. The cast is
    // there because getBounds() is const and comes through here.
    const_cast<TextField*>(this)->rebuild();
    return boxWidth_;
}

double TextField::boxHeight() const {
    const_cast<TextField*>(this)->rebuild();
    return boxHeight_;
}

void TextField::setWidth(double value) {
    // The value is the width as seen after scaling, while the box is kept unscaled: 200 at scaleX
    // 2 gives a box of 100. At scale 0 the value is taken as it is, to avoid the division.
    boxWidth_ = scaleX() != 0 ? value / scaleX() : value;
    invalidate();
}

void TextField::setHeight(double value) {
    boxHeight_ = scaleY() != 0 ? value / scaleY() : value;
    invalidate();
}

Rectangle TextField::textBounds() {
    rebuild();
    return textBounds_;
}

Rectangle TextField::inkBounds() {
    rebuild();
    // Measuring draws the glyphs into a texture and reads it back, so it waits until someone asks
    // and happens once per rebuild.
    if (!inkMeasured_) {
        inkMeasured_ = true;
        inkBounds_ = drawnGlyphInk();
    }
    return inkBounds_;
}

// Glyph pictures hold their line's whole height, so their visible pixels are found by drawing them.
Rectangle TextField::drawnGlyphInk() {
    // A pixel of room on each side. With glyphs.x at 10 the drawing shifts by 1 - 10 = -9 and
    // starts at canvas pixel 1; ink found at canvas pixel 3 is then reported at 10 + 3 - 1 = 12.
    constexpr int kMargin = 1;
    const Rectangle& glyphs = textBounds_;
    if (glyphs.isEmpty()) return glyphs;
    RenderTexture canvas(int(std::ceil(glyphs.width)) + 2 * kMargin, int(std::ceil(glyphs.height)) + 2 * kMargin);
    canvas.draw(glyphs_, Matrix::translation(kMargin - glyphs.x, kMargin - glyphs.y));
    const PixelRect ink = canvas.readPixels().visibleBounds(TextRasterizer::INK_ALPHA);
    // When no pixel reaches the ink threshold, the whole glyph pictures stand in for the ink.
    if (ink.isEmpty()) return glyphs;
    return {glyphs.x + ink.x - kMargin, glyphs.y + ink.y - kMargin, double(ink.width), double(ink.height)};
}

int TextField::wordBreaks() {
    rebuild();
    return wordBreaks_;
}

Rectangle TextField::lastLineBounds() {
    rebuild();
    return lastLineBounds_;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfLocalRect({0, 0, boxWidth(), boxHeight()}, targetSpace);
}

void TextField::rebuild() {
    if (!dirty_) return;
    // Cleared before the work, so a text that fails to rasterise is not tried again on every
    // frame, only after the next setter call.
    dirty_ = false;
    glyphs_.clear();
    rasterImage_.reset();
    textBounds_ = Rectangle();
    inkBounds_ = Rectangle();
    // True here means the empty rectangle is already the answer, or that the rasteriser path fills
    // it in. The bitmap font path sets it to false once it has glyphs to measure.
    inkMeasured_ = true;
    lastLineBounds_ = Rectangle();
    wordBreaks_ = 0;
    if (auto font = bitmapFont(format_.font)) {
        rebuildWithBitmapFont(*font);
    } else {
        rebuildWithRasterizer();
    }
}

void TextField::rebuildWithBitmapFont(const BitmapFont& font) {
    const auto runs = TextMarkup::parse(text_, format_.markup, format_.color, format_.bold);
    const BitmapTextLayout layout = font.layout(runs, format_, boxWidth_, boxHeight_);
    // The laid-out size replaces the requested one, and a later rebuild starts from it unless
    // setWidth() or setHeight() gives a new one.
    boxWidth_ = layout.boxWidth;
    boxHeight_ = layout.boxHeight;
    wordBreaks_ = layout.wordBreaks;
    if (layout.glyphs.empty()) return;
    textBounds_ = layout.bounds;
    inkMeasured_ = false;
    lastLineBounds_ = layout.bounds;
    for (const GlyphPlacement& glyph : layout.glyphs) {
        Image image(glyph.texture);
        image.setSize(glyph.width, glyph.height);
        image.setColor(glyph.color);
        const Matrix at = Matrix::translation(glyph.x, glyph.y);
        glyphs_.addQuad(image, &at);
    }
}

void TextField::rebuildWithRasterizer() {
    // Empty text keeps the box as it was set, and the bounds stay empty from rebuild().
    if (text_.empty()) return;
    try {
        // The box is cut to whole pixels for the rasteriser: 99.9 is laid out as 99.
        RenderedText rendered = rasterizer().render(text_, format_, int(boxWidth_), int(boxHeight_));
        boxWidth_ = rendered.layout.width;
        boxHeight_ = rendered.layout.height;
        const PixelRect& b = rendered.layout.bounds;
        textBounds_ = Rectangle(b.x, b.y, b.width, b.height);
        const PixelRect& ink = rendered.inkBounds;
        inkBounds_ = Rectangle(ink.x, ink.y, ink.width, ink.height);
        wordBreaks_ = rendered.layout.wordBreaks;
        if (!rendered.layout.lines.empty()) {
            const PixelRect& last = rendered.layout.lines.back().bounds;
            lastLineBounds_ = Rectangle(last.x, last.y, last.width, last.height);
        }
        if (rendered.bitmap.isEmpty()) return;
        rasterImage_ = std::make_shared<Image>(Texture::fromBitmapData(std::move(rendered.bitmap)));
    } catch (const MediaError& error) {
        // The error ends here, so the frame goes on without this text.
        logError(std::string("text not drawn: ") + error.what());
    }
}

void TextField::render(Renderer& renderer) {
    rebuild();
    // A rebuild fills at most one of the two, so their order does not matter.
    if (rasterImage_) rasterImage_->render(renderer);
    glyphs_.render(renderer);
}

void TextField::dispose() {
    glyphs_.clear();
    rasterImage_.reset();
    DisplayObject::dispose();
}

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (!font) return;
    // The key is taken before the font is moved away. A font already stored under that key is
    // replaced.
    const std::string key = name.empty() ? font->name() : name;
    bitmapFonts()[key] = std::move(font);
}

void TextField::unregisterBitmapFont(const std::string& name) { bitmapFonts().erase(name); }

std::shared_ptr<BitmapFont> TextField::bitmapFont(const std::string& name) {
    const auto found = bitmapFonts().find(name);
    // The null result is what sends rebuild() to the rasteriser.
    return found == bitmapFonts().end() ? nullptr : found->second;
}

void TextField::setTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer) { rasterizerSlot() = std::move(rasterizer); }

}  // namespace platform
