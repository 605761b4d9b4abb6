/*
 * Rebuilds a text one UTF-8 character at a time, turning line spacing into spaces and leaving out
 * what cannot be shown.
 */
#include "helper/PlayerText.h"

#include "platform/media/Utf8.h"

namespace orvo {

namespace {

bool isLineSpacing(char32_t point) { return point == U'\n' || point == U'\r' || point == U'\t'; }

bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::string PlayerText::plain(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size() && characters < MAX_CHARACTERS;) {
        const std::size_t length = platform::utf8::characterLength(text, offset);
        const std::string_view character = text.substr(offset, length);
        // The offset moves on before the checks, so a skipped character is not read again.
        offset += length;
        if (!platform::utf8::isWellFormed(character)) continue;
        const char32_t point = platform::utf8::decode(character, 0);
        // Tested before isControl, which would otherwise drop these characters too, as they lie
        // below 0x20.
        if (isLineSpacing(point)) {
            shown += ' ';
        } else if (isControl(point)) {
            continue;
        } else {
            shown += character;
        }
        // Dropped characters never get here and do not use up the limit.
        ++characters;
    }
    return shown;
}

}  // namespace orvo
