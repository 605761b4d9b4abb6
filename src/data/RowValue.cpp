/*
 * Reads loosely typed JSON fields as numbers or text. The field readers go through find, which
 * treats a missing field and a null alike, and then convert by the value's JSON type. Numbers meet
 * in numberOf as doubles, with NaN for what cannot be read; the integer readers then pass them
 * through wrap32, which turns NaN into 0. Objects and arrays raise RowValueError instead of being
 * converted.
 */
#include "data/RowValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvo {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Cuts toward zero and wraps into 32 bits, the way the game's data has always been read.
std::uint32_t wrap32(double number) {
    // NaN and infinities must stop here, as converting them to an integer is undefined.
    if (!std::isfinite(number)) return 0;
    double cut = std::trunc(number);
    // fmod keeps the sign, so negatives are lifted by 2^32 afterwards: -3.7 is cut to -3 and
    // becomes 4294967293, which reads as -3 again once cast to int. 4294967301 wraps to 5.
    double wrapped = std::fmod(cut, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

std::string describe(const nlohmann::json& value) { return value.type_name(); }

}  // namespace

double RowValue::parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return kNaN;
    // from_chars would also accept words such as "inf" and "nan"; this filter turns them away.
    for (char c : text) {
        if (!isNumberCharacter(c)) return kNaN;
    }
    // from_chars does not accept a leading plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    double number = kNaN;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.2.3" stops after 1.2 and gives NaN, as does a number too
    // large for a double.
    if (error != std::errc() || end != text.data() + text.size()) return kNaN;
    return number;
}

const nlohmann::json* RowValue::find(const nlohmann::json& row, std::string_view field) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(field);
    if (it == row.end() || it->is_null()) return nullptr;
    // Points into the row, so it is good only while the row lives unchanged.
    return &*it;
}

double RowValue::numberOf(const nlohmann::json& value, std::string_view field) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) return parseNumber(value.get_ref<const std::string&>());
    if (value.is_null()) return kNaN;
    throw RowValueError(std::string(field),
                        "field \"" + std::string(field) + "\" holds " + describe(value) + ", not a number");
}

// Unreadable text and null come out as 0, by way of NaN.
int RowValue::intOf(const nlohmann::json& value) { return static_cast<int>(wrap32(numberOf(value, ""))); }

double RowValue::realOf(const nlohmann::json& value) { return numberOf(value, ""); }

unsigned RowValue::unsignedOf(const nlohmann::json& value) { return wrap32(numberOf(value, "")); }

std::optional<std::string> RowValue::textOf(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // dump gives the JSON spelling, so true becomes "true" and 5 becomes "5".
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw RowValueError("", std::string("a ") + describe(value) + " is not a text");
}

int RowValue::toInt(const nlohmann::json& row, std::string_view field) {
    const nlohmann::json* value = find(row, field);
    return value ? static_cast<int>(wrap32(numberOf(*value, field))) : 0;
}

double RowValue::toReal(const nlohmann::json& row, std::string_view field) {
    const nlohmann::json* value = find(row, field);
    // A missing field is NaN here, not 0 as in toInt, so callers that need a default must test for
    // the field first.
    return value ? numberOf(*value, field) : kNaN;
}

unsigned RowValue::toUnsigned(const nlohmann::json& row, std::string_view field) {
    const nlohmann::json* value = find(row, field);
    return value ? wrap32(numberOf(*value, field)) : 0u;
}

std::optional<std::string> RowValue::toText(const nlohmann::json& row, std::string_view field) {
    const nlohmann::json* value = find(row, field);
    if (!value) return std::nullopt;
    // Checked before textOf, whose own error carries no field name.
    if (value->is_object() || value->is_array()) {
        throw RowValueError(std::string(field),
                            "field \"" + std::string(field) + "\" holds " + describe(*value) + ", not a text");
    }
    return textOf(*value);
}

// Returns a copy, so the caller may keep it after the row is gone; a missing field gives a JSON
// null.
nlohmann::json RowValue::raw(const nlohmann::json& row, std::string_view field) {
    const nlohmann::json* value = find(row, field);
    return value ? *value : nlohmann::json(nullptr);
}

}  // namespace orvo
