#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One glyph of a bitmap font: its rectangle on a page image and how it sits on the line.
struct BitmapFontChar {
    std::uint32_t id = 0;  // the character's code point
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int page = 0;
    bool operator==(const BitmapFontChar&) const = default;
};

// A bitmap font description in the common XML layout of .fnt files. Its fields are public so that an owner
// can re-pack the glyphs elsewhere and write their new places into a copy.
struct BitmapFontDescription {
    std::string face;  // the font's name (info face)
    int size = 0;      // info size as written; font tools write a negative size for "match char height"
    bool bold = false;
    bool italic = false;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<std::string> pages;               // page image files, indexed by page id
    std::map<std::uint32_t, BitmapFontChar> chars;  // by code point
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kernings;  // (first, second) -> amount

    // Both throw MediaError naming the source on unreadable or malformed XML or a bad element.
    static BitmapFontDescription loadFile(const std::string& file);
    static BitmapFontDescription parse(const std::string& xml, const std::string& sourceName);

    const BitmapFontChar* findChar(std::uint32_t id) const;
    // The extra advance between two characters, 0 when no kerning pair is given.
    int kerning(std::uint32_t first, std::uint32_t second) const;
};

}  // namespace platform
