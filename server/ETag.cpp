/*
 * Derives tags by running a 64-bit FNV-1a hash over canonical text and checks if-match values
 * against them.
 */
#include "ETag.h"

#include <cstdint>
#include <cstdio>

namespace farmserver {

std::string ETag::of(const std::string& canonicalText) {
    if (canonicalText == "null") {
        return "null_etag";
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : canonicalText) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool ETag::matches(const std::string& ifMatch, const std::string& tag) {
    std::string given = ifMatch;
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (given.size() >= 2 && given.front() == '"' && given.back() == '"') {
        given = given.substr(1, given.size() - 2);
    }
    return given == tag;
}

}  // namespace farmserver
