/*
 * Checks the helpers that count, cut, decode and validate UTF-8, with broken input beside good.
 * Counting and cutting have to agree on where a character ends, even in damaged text. Decoding
 * never fails but gives U+FFFD for what it cannot read, in the cases shown here.
 */
#include "platform/media/Utf8.h"

#include <gtest/gtest.h>

namespace utf8 = platform::utf8;

TEST(Utf8Test, CountsAndCutsAtCharacterBoundaries) {
    struct Case { std::string text; std::size_t count; std::size_t keep; std::string kept; std::string dropLast; };
    // Asking to keep more characters than there are returns the whole text, as in the first case.
    const Case cases[] = {
        {"", 0, 3, "", ""},
        {"abc", 3, 2, "ab", "ab"},
        {"가나다", 3, 2, "가나", "가나"},
        {"a😀b", 3, 2, "a😀", "a😀"},
        {"\xEA\xB0", 2, 1, "\xEA", "\xEA"},          // a cut-off sequence counts byte by byte
        {"\xFF" "a", 2, 1, "\xFF", "\xFF"},          // a byte that leads nothing is one character
        {"한\x80", 2, 1, "한", "한"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::characterCount(c.text), c.count) << c.text;
        EXPECT_EQ(utf8::firstCharacters(c.text, c.keep), c.kept) << c.text;
        EXPECT_EQ(utf8::withoutLastCharacter(c.text), c.dropLast) << c.text;
    }
}

TEST(Utf8Test, DecodesCodePoints) {
    struct Case { std::string text; char32_t codePoint; };
    // The second syllable is the bytes EB 86 8D, whose payload bits give 0xB000 + 0x180 + 0x0D =
    // 0xB18D. Empty text also decodes to U+FFFD.
    for (const Case& c : {Case{"A", U'A'}, Case{"é", 0xE9}, Case{"농", 0xB18D}, Case{"😀", 0x1F600},
                          Case{"\xEA\xB0", 0xFFFD}, Case{"\x80", 0xFFFD}, Case{"", 0xFFFD}}) {
        EXPECT_EQ(utf8::decode(c.text, 0), c.codePoint) << c.text;
    }
}

TEST(Utf8Test, TellsWellFormedTextFromBrokenText) {
    struct Case { std::string text; bool wellFormed; };
    // Joining the payload bits is not enough: C0 AF would give 0x2F, ED A0 80 gives 0xD800 and F4
    // 90 80 80 gives 0x110000. Length and range have to be checked as well.
    for (const Case& c : {Case{"", true}, Case{"abc", true}, Case{"우리 집", true}, Case{"😀", true},
                          Case{"\xEA\xB0", false},           // cut off
                          Case{"\x80", false},               // a continuation byte alone
                          Case{"\xC0\xAF", false},           // overlong "/"
                          Case{"\xE0\x80\xAF", false},       // overlong in three bytes
                          Case{"\xED\xA0\x80", false},       // a surrogate
                          Case{"\xF4\x90\x80\x80", false}}) {  // past U+10FFFF
        EXPECT_EQ(utf8::isWellFormed(c.text), c.wellFormed) << c.text;
    }
}
