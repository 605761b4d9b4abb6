#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// How a text box follows its text: Horizontal grows the width to one unwrapped line per paragraph,
// Vertical grows the height to the wrapped lines, BothDirections does both.
enum class TextAutoSize { None, Horizontal, Vertical, BothDirections };

struct TextFormat {
    std::string font = "Verdana";  // a face name of the FontRegistry
    int size = 12;                 // pixels
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    TextHAlign hAlign = TextHAlign::Center;
    TextVAlign vAlign = TextVAlign::Center;
    TextAutoSize autoSize = TextAutoSize::None;
    // Shrinks the size (down to minimumScaledSize) until the text fits a fixed box.
    bool autoScale = false;
    int minimumScaledSize = 6;
    bool wordWrap = true;
    // Reads <font color>, <b> and <br> tags. Off for text from players, which must show as typed.
    bool markup = false;
    int leading = 0;  // extra pixels between lines
};

// The alignment names the game's layouts use ("left", "center", "right", "top", "bottom"); anything else
// gives the centre.
TextHAlign textHAlignFromName(std::string_view name);
TextVAlign textVAlignFromName(std::string_view name);

}  // namespace platform
