#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A stretch of text in one style. Line breaks are '\n' characters inside the text.
struct TextRun {
    std::string text;
    std::uint32_t color = 0;  // 0xRRGGBB
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits text into styled runs. With markup on it reads <font color='#RRGGBB'> (or "0xRRGGBB") ...
// </font>, <b> ... </b>, <br> and <br/>, and the entities &lt; &gt; &amp; &quot; &apos;; other tags stay
// as literal text, so a stray "<" never swallows what follows. "\r\n" and "\r" become "\n" either way.
class TextMarkup {
public:
    static std::vector<TextRun> parse(std::string_view text, bool markup, std::uint32_t color, bool bold);
};

}  // namespace platform
