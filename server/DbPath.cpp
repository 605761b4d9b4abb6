/*
 * Turns request paths and relative child names into lists of checked keys. The text is cut at
 * slashes first, and the DbPath constructor then tests the depth and every key, so
 * fromRequestPath, joined and child all end in the same checks. A constructed path therefore never
 * holds a refused key. Refusals leave as DbError: 404 for a request path of the wrong shape, 400
 * for a bad key or too many keys.
 */
#include "DbPath.h"

#include "DbError.h"

#include <string_view>

namespace farmserver {

namespace {

constexpr std::string_view jsonSuffix = ".json";

// The lead byte gives the sequence length, so 0xE2 calls for two continuation bytes of the form
// 10xxxxxx; a stray continuation byte or a sequence cut off by the end fails.
bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Keeps empty segments: "a//b" gives "a", "" and "b", and an empty text gives one empty segment,
// which the key check then refuses.
std::vector<std::string> splitSegments(std::string_view text) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        segments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

}  // namespace

DbPath::DbPath(std::vector<std::string> keys) : keys_(std::move(keys)) {
    if (keys_.size() > maxDepth) {
        throw DbError(400, "Path is too deep (at most 32 keys).");
    }
    for (const auto& key : keys_) {
        checkKey(key);
    }
}

bool DbPath::isValidKey(const std::string& key) {
    if (key.empty() || key.size() > maxKeyBytes) {
        return false;
    }
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/') {
            return false;
        }
    }
    return isValidUtf8(key);
}

void DbPath::checkKey(const std::string& key) {
    if (!isValidKey(key)) {
        throw DbError(400, "Invalid key: keys must be non-empty UTF-8 of at most 768 bytes without . $ # [ ] / or control characters.");
    }
}

DbPath DbPath::fromRequestPath(const std::string& urlPath) {
    std::string_view rest(urlPath);
    // The size test comes first because the offset passed to substr would wrap around for a text
    // shorter than the suffix.
    if (rest.size() < jsonSuffix.size() || rest.substr(rest.size() - jsonSuffix.size()) != jsonSuffix || rest.empty() ||
        rest.front() != '/') {
        throw DbError(404, "Not found.");
    }
    rest.remove_suffix(jsonSuffix.size());
    rest.remove_prefix(1);
    // "/a/.json" names the same node as "/a.json".
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    // "/.json" ends up empty here and means the root; splitting it would give one empty key and a
    // 400.
    if (rest.empty()) {
        return DbPath();
    }
    return DbPath(splitSegments(rest));
}

DbPath DbPath::joined(const std::string& relative) const {
    std::vector<std::string> keys = keys_;
    for (auto& segment : splitSegments(relative)) {
        keys.push_back(std::move(segment));
    }
    return DbPath(std::move(keys));
}

DbPath DbPath::child(const std::string& key) const {
    std::vector<std::string> keys = keys_;
    keys.push_back(key);
    return DbPath(std::move(keys));
}

}  // namespace farmserver
