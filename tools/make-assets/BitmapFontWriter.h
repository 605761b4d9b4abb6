#pragma once

#include <filesystem>
#include <string>

#include "platform/media/FontRegistry.h"
#include "platform/media/TextRasterizer.h"

namespace orvo::assets {

// One bitmap font to make: its name (the .fnt "face" and the file stem), the characters it holds and
// whether its glyphs get a dark outline for text over busy pictures.
struct BitmapFontSpec {
    std::string name;
    std::string characters;  // ASCII
    int size = 20;
    bool stroke = false;
};

// Renders glyphs with the Latin face into one page image and writes "<name>.png" and "<name>.fnt"
// (the XML layout of .fnt files). Glyphs are white so that text formats can tint them.
class BitmapFontWriter {
public:
    BitmapFontWriter();
    void write(const BitmapFontSpec& draft, const std::filesystem::path& folder);

private:
    platform::FontRegistry fonts_;
    platform::TextRasterizer text_;
};

}  // namespace orvo::assets
