/*
 * A recursive walk appends each value to one shared output string, so nested objects and arrays
 * need no strings of their own. Strings are scanned once and copied in runs, with a break only
 * where a character needs an escape. Floating-point numbers and strings with broken UTF-8 go to
 * the library's dump(), and the code written here must give the same form as that call.
 */
#include "platform/store/JsonTextWriter.h"

#include <charconv>
#include <cstdint>

namespace platform {

namespace {

std::string dumpAsLibraryDoes(const nlohmann::json& value) {
    // The -1 asks for no line breaks or indentation, false leaves non-ASCII text unescaped, and
    // replace keeps dump() from throwing on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename Integer>
void appendInteger(Integer number, std::string& out) {
    // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20
    // characters, so to_chars always has room and its error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

bool inRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

}  // namespace

std::string JsonTextWriter::write(const nlohmann::json& value) {
    std::string out;
    append(value, out);
    return out;
}

void JsonTextWriter::append(const nlohmann::json& value, std::string& out) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, child] : value.get_ref<const nlohmann::json::object_t&>()) {
                if (!first) out.push_back(',');
                first = false;
                appendString(key, out);
                out.push_back(':');
                append(child, out);
            }
            out.push_back('}');
            return;
        }
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& child : value.get_ref<const nlohmann::json::array_t&>()) {
                if (!first) out.push_back(',');
                first = false;
                append(child, out);
            }
            out.push_back(']');
            return;
        }
        case Type::string: appendString(value.get_ref<const std::string&>(), out); return;
        case Type::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Type::number_integer: appendInteger(value.get<std::int64_t>(), out); return;
        // Unsigned numbers have their own case because values above the signed 64-bit maximum
        // would come out negative through std::int64_t.
        case Type::number_unsigned: appendInteger(value.get<std::uint64_t>(), out); return;
        case Type::null: out += "null"; return;
        default:
            // Floating-point numbers (rare in saves) and the odd types keep the library's exact form.
            out += dumpAsLibraryDoes(value);
            return;
    }
}

// plainFrom marks the first byte not yet copied. For the four characters ab"c the scan stops at
// index 2, appends ab and the escaped quote, sets plainFrom to 3, and the append after the loop
// adds c.
void JsonTextWriter::appendString(const std::string& text, std::string& out) {
    const auto start = out.size();
    out.push_back('"');
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const auto length = utf8SequenceLength(text, at);
            if (length == 0) {
                // Broken text is rare: the library's own replacement handles it.
                out.resize(start);
                out += dumpAsLibraryDoes(text);
                return;
            }
            // A well-formed sequence stays in the plain run and is copied unescaped.
            at += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++at;
            continue;
        }
        out.append(text, plainFrom, at - plainFrom);
        appendEscaped(c, out);
        plainFrom = ++at;
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    out.push_back('"');
}

void JsonTextWriter::appendEscaped(unsigned char c, std::string& out) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}

std::size_t JsonTextWriter::utf8SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t offset) -> unsigned char {
        // Past the end this answers 0, which lies in none of the ranges below, so a sequence cut
        // short fails without a length check. The bytes E2 82 AC give 3, but E2 82 at the end of
        // the text gives 0.
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    const auto lead = byte(0);
    const auto continuation = [&](std::size_t offset) { return inRange(byte(offset), 0x80, 0xBF); };
    // The well-formed sequences of the Unicode standard: no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    if (inRange(lead, 0xC2, 0xDF)) return continuation(1) ? 2 : 0;
    // After some leads the second byte has a narrower range. E0 80 would spell a value below
    // U+0800 that fits in two bytes, ED A0 would begin a surrogate, and F4 90 would begin at
    // U+110000.
    if (lead == 0xE0) return inRange(byte(1), 0xA0, 0xBF) && continuation(2) ? 3 : 0;
    if (inRange(lead, 0xE1, 0xEC) || inRange(lead, 0xEE, 0xEF)) return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xED) return inRange(byte(1), 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (lead == 0xF0) return inRange(byte(1), 0x90, 0xBF) && continuation(2) && continuation(3) ? 4 : 0;
    if (inRange(lead, 0xF1, 0xF3)) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead == 0xF4) return inRange(byte(1), 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    // Left over are lone continuation bytes, C0, C1 and F5 upwards, none of which can start a
    // sequence.
    return 0;
}

}  // namespace platform
