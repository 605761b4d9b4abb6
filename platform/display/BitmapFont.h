#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/media/TextFormat.h"
#include "platform/media/TextMarkup.h"

namespace platform {

// One glyph picture placed in a text box.
struct GlyphPlacement {
    std::shared_ptr<Texture> texture;
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t color = 0xFFFFFF;
};

struct BitmapTextLayout {
    std::vector<GlyphPlacement> glyphs;
    double boxWidth = 0, boxHeight = 0;  // the box after auto-size
    Rectangle bounds;                     // where the glyphs are, in box coordinates
    int wordBreaks = 0;                   // line ends inside a word too long for its line
};

// A font of glyph pictures: a BMFont description and the texture of its page (a texture of its own,
// a region of an atlas or a render texture). Glyphs are tinted by the text colour, so fonts drawn
// in white take any colour; pass white to keep coloured glyphs as drawn.
class BitmapFont {
public:
    BitmapFont(std::shared_ptr<Texture> texture, BitmapFontDescription description);

    // The face name the description declares: the name text fields ask for.
    const std::string& name() const { return description_.face; }
    // The size the glyphs were drawn at.
    double nativeSize() const;
    double lineHeight() const { return description_.lineHeight; }
    // How far a glyph picture reaches past its advance at the native size (an outline drawn around
    // the glyph): the last glyph of a line reaches that far past the line's laid-out end.
    double overhang() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Lays the runs out in a box; lines wrap at spaces (or between characters for a longer word).
    BitmapTextLayout layout(const std::vector<TextRun>& runs, const TextFormat& format, double boxWidth,
                            double boxHeight) const;

private:
    std::shared_ptr<Texture> glyphTexture(const BitmapFontChar& glyph) const;

    std::shared_ptr<Texture> texture_;
    BitmapFontDescription description_;
    mutable std::map<std::uint32_t, std::shared_ptr<Texture>> glyphTextures_;
};

}  // namespace platform
