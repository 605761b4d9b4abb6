/*
 * Splits UTF-8 text into characters and decodes them. characterLength sets the boundaries that
 * counting, cutting and decoding all follow, so they agree on where a character starts even in
 * broken input. isWellFormed walks the same boundaries but adds second-byte checks of its own.
 */
#include "platform/media/Utf8.h"

namespace platform::utf8 {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Expected length of a sequence from its lead byte, 0 for a byte that cannot lead one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only lead overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::size_t characterLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[offset]));
    // A sequence cut off by the end of the text is counted byte by byte: a final E2 82 makes two
    // characters.
    if (length == 0 || offset + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
    }
    return length;
}

bool isWellFormed(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        const std::size_t length = characterLength(text, offset);
        // characterLength also returns 1 for a broken sequence, so only the high bit of the byte
        // tells that apart from ASCII.
        if (length == 1 && lead >= 0x80) return false;
        if (length >= 3) {
            // The lead byte alone does not rule these out: overlong forms, surrogates, past U+10FFFF.
            const auto second = static_cast<unsigned char>(text[offset + 1]);
            if (lead == 0xE0 && second < 0xA0) return false;
            if (lead == 0xED && second >= 0xA0) return false;
            if (lead == 0xF0 && second < 0x90) return false;
            if (lead == 0xF4 && second >= 0x90) return false;
        }
        offset += length;
    }
    return true;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t offset = 0;
    for (std::size_t count = 0; count < maxCharacters && offset < text.size(); ++count) {
        offset += characterLength(text, offset);
    }
    return text.substr(0, offset);
}

std::string_view withoutLastCharacter(std::string_view text) {
    std::size_t last = 0;
    // The offset moves on before the test, so last stays at the start of the final character, or
    // at 0 for empty text.
    for (std::size_t offset = 0; offset < text.size(); offset += characterLength(text, offset)) last = offset;
    return text.substr(0, last);
}

char32_t decode(std::string_view text, std::size_t offset) {
    const std::size_t length = characterLength(text, offset);
    if (length == 0) return 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    if (length == 1) return byte(0) < 0x80 ? char32_t(byte(0)) : char32_t(0xFFFD);
    // The shift leaves just the lead byte's payload bits. For E2 82 AC the length is 3 and the
    // mask 0x0F, giving 0x2, then 0x82, then 0x20AC.
    char32_t codePoint = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    return codePoint;
}

}  // namespace platform::utf8
