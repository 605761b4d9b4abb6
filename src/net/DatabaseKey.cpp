/*
 * Checks, masks and encodes database keys byte by byte, without regard to characters of several
 * bytes. The three public functions are independent: encode does not validate, so a caller that
 * needs a valid key asks problem first.
 */
#include "net/DatabaseKey.h"

#include <cstdio>

namespace orvo {
namespace {

bool isForbidden(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/';
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '~';
}

}  // namespace

std::string DatabaseKey::problem(std::string_view key) {
    if (key.empty()) return "empty database key";
    if (key.size() > MAX_BYTES) return "database key longer than 768 bytes";
    for (const char c : key) {
        // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative
        // and pass for a control character.
        if (isForbidden(static_cast<unsigned char>(c))) {
            return "database key holds one of . $ # [ ] / or a control character";
        }
    }
    return {};
}

std::string DatabaseKey::printable(std::string_view key) {
    constexpr std::size_t shown = 40;
    std::string out;
    for (const char c : key.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        out += isUnreserved(byte) && c != '~' ? c : '?';
    }
    if (key.size() > shown) out += "...";
    return out.empty() ? "\"\"" : out;
}

std::string DatabaseKey::encode(std::string_view key) {
    std::string encoded;
    encoded.reserve(key.size());
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else {
            // Room for the percent sign, two hex digits and the terminator; a space becomes "%20".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

}  // namespace orvo
