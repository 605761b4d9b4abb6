#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/MeshBatch.h"
#include "platform/media/TextFormat.h"

namespace platform {

class BitmapFont;
class Image;
class TextRasterizer;

// A text box. Setting width and height resizes the box (the text is laid out anew), not the scale.
// A font name registered as a bitmap font draws with its glyph pictures; any other name is a face of
// the font registry, rasterised into a texture. Either way the picture is remade only when the text,
// the format or the box changes.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    // Shortcuts into the format.
    void setFontName(std::string name);
    void setFontSize(int size);
    void setColor(std::uint32_t rgb);
    void setBold(bool bold);
    void setHAlign(TextHAlign align);
    void setVAlign(TextVAlign align);
    void setAutoSize(TextAutoSize autoSize);
    void setMarkup(bool on);

    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double value) override;
    void setHeight(double value) override;
    // Where the text lies inside the box, in the field's coordinates (empty text: an empty rectangle).
    Rectangle textBounds();
    // Where the visible pixels of the glyphs lie, in the field's coordinates; unlike textBounds it
    // reaches past the box where the text does not fit (the box cuts a drawn text there). A bitmap
    // font's glyph pictures are drawn once to find it; without a renderer it is their whole pictures.
    Rectangle inkBounds();
    // How many of the text's line ends fall inside a word that did not fit its line.
    int wordBreaks();
    // Where the last line of the text lies, in the field's coordinates: a caret after the text goes at
    // its right end. The whole text's bounds for a bitmap font; an empty rectangle for empty text.
    Rectangle lastLineBounds();

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;
    void dispose() override;

    // Bitmap fonts are found by the face name their description declares.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name = {});
    static void unregisterBitmapFont(const std::string& name);
    static std::shared_ptr<BitmapFont> bitmapFont(const std::string& name);
    // The rasteriser for TrueType faces; a default one over the standard font registry is made on
    // first use when none was set.
    static void setTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer);

private:
    void invalidate() { dirty_ = true; }
    void rebuild();
    void rebuildWithBitmapFont(const BitmapFont& font);
    void rebuildWithRasterizer();
    Rectangle drawnGlyphInk();

    std::string text_;
    TextFormat format_;
    double boxWidth_, boxHeight_;
    bool dirty_ = true;
    Rectangle textBounds_;
    Rectangle inkBounds_;
    bool inkMeasured_ = false;
    Rectangle lastLineBounds_;
    int wordBreaks_ = 0;
    MeshBatch glyphs_;
    std::shared_ptr<Image> rasterImage_;
};

}  // namespace platform
