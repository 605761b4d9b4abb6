#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Text written by other players (ranch names, advert introductions) as the screens may show it: plain
// text, no control characters, at most MAX_CHARACTERS characters. Screens draw it with markup off, so
// brackets or colour tags in a name show as typed.
class TradeText {
public:
    TradeText() = delete;

    static constexpr std::size_t MAX_CHARACTERS = 100;

    // Control characters (C0, DEL, C1) become nothing, a line break or tab a space; bytes that are no
    // UTF-8 are dropped; the rest is cut after MAX_CHARACTERS characters.
    static std::string plain(std::string_view text);
};

}  // namespace orvo
