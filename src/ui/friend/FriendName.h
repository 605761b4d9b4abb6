#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvo {

// A name another player chose (a Facebook friend's), as the friend screens draw it: plain text of at
// most MAX_CHARACTERS characters, without control characters. The screens draw it with markup off,
// so tags in a name show as typed.
class FriendName {
public:
    FriendName() = delete;

    static constexpr std::size_t MAX_CHARACTERS = 100;

    // Line breaks and tabs become spaces, other control characters (C0, DEL, C1) and bytes that are no
    // UTF-8 are dropped, and the rest is cut after MAX_CHARACTERS characters.
    static std::string plain(std::string_view text);
};

}  // namespace orvo
