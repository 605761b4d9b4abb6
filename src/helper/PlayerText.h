#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvo {

// Text another player wrote (a friend's name, a ranch name, an advert's or a guild's introduction) as
// the screens may show it: plain text of at most MAX_CHARACTERS characters, without control
// characters. The screens draw it with markup off, so tags in it show as typed.
class PlayerText {
public:
    PlayerText() = delete;

    static constexpr std::size_t MAX_CHARACTERS = 100;

    // Line breaks and tabs become spaces, other control characters (C0, DEL, C1) and bytes that are no
    // UTF-8 are dropped, and the rest is cut after MAX_CHARACTERS characters.
    static std::string plain(std::string_view text);
};

}  // namespace orvo
