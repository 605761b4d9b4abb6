#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Writes a JSON value as compact text: the same text as nlohmann's dump() with invalid UTF-8 replaced
// by U+FFFD, made faster for the store's big saved-game value by copying plain runs of a string at once.
class JsonTextWriter {
public:
    static std::string write(const nlohmann::json& value);

private:
    static void append(const nlohmann::json& value, std::string& out);
    static void appendString(const std::string& text, std::string& out);
    static void appendEscaped(unsigned char c, std::string& out);
    // Bytes in the well-formed UTF-8 sequence starting at text[at]; 0 when it is not well formed.
    static std::size_t utf8SequenceLength(const std::string& text, std::size_t at);
};

}  // namespace platform
