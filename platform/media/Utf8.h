#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

// Byte length of the character starting at text[offset]. A byte that starts no valid sequence counts
// as a character of its own, so broken input still advances and never reads past the end.
std::size_t characterLength(std::string_view text, std::size_t offset);
// Number of characters (code points) of the text.
std::size_t characterCount(std::string_view text);
// The first maxCharacters characters of the text, never cutting a character in two.
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters);
// The text without its last character ("" stays "").
std::string_view withoutLastCharacter(std::string_view text);
// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing past U+10FFFF.
bool isWellFormed(std::string_view text);
// The code point of the character starting at text[offset]; U+FFFD for a broken one.
char32_t decode(std::string_view text, std::size_t offset);

}  // namespace platform::utf8
