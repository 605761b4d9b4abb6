/*
 * Walks a byte string one UTF-8 sequence at a time and keeps what a screen can show. The lead byte
 * gives the length, decode checks the whole sequence, and plain then copies the character, turns
 * it into a space or drops it. A bad sequence costs a single byte, so reading picks up again at
 * the next byte that can start a character.
 */
#include "net/trade/TradeText.h"

#include <cstdint>

namespace orvo {
namespace {

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms; refusing them here is why decode
    // tests only lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of a whole, shortest-form sequence; UINT32_MAX when the bytes are no such sequence.
std::uint32_t decode(std::string_view text, std::size_t at, std::size_t length) {
    if (at + length > text.size()) return UINT32_MAX;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead;
    // The mask strips the length bits from the lead byte. For E2 82 AC it is 0x0F, so point goes
    // 0x2, 0x82, 0x20AC.
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return UINT32_MAX;
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return overlong || surrogate || point > 0x10FFFF ? UINT32_MAX : point;
}

bool isControl(std::uint32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

bool isSpacing(std::uint32_t point) { return point == '\n' || point == '\r' || point == '\t'; }

}  // namespace

std::string TradeText::plain(std::string_view text) {
    std::string out;
    // A character takes at most four bytes, so the output never outgrows 400 bytes, however long
    // the input is.
    out.reserve(text.size() < 4 * MAX_CHARACTERS ? text.size() : 4 * MAX_CHARACTERS);
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < MAX_CHARACTERS) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        const std::uint32_t point = length == 0 ? UINT32_MAX : decode(text, at, length);
        if (point == UINT32_MAX) {
            ++at;
            continue;
        }
        if (isSpacing(point)) {
            // Spacing is tested before isControl, which would drop it as well. "\r\n" counts as
            // two characters and gives two spaces.
            out += ' ';
            ++characters;
        } else if (!isControl(point)) {
            out.append(text.substr(at, length));
            ++characters;
        }
        at += length;
    }
    return out;
}

}  // namespace orvo
