#pragma once

#include "data/RowValueError.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The conversion rules of definition rows. The tables deliver nearly every value as text ("12"), so
// each value is converted to the type of the field it fills:
// - int: the number, cut toward zero (wrapping like a 32-bit integer); text that is no number gives 0;
//   a missing key gives 0;
// - real: the number; text that is no number and a missing key give not-a-number;
// - unsigned: as int, then wrapped into 32 bits;
// - text: the text (a number is written in its plain form); a missing key gives none.
// A JSON null counts as a missing key. Class defaults never apply here: a record that wants a default
// for a missing text states it itself.
class RowValue {
public:
    static int toInt(const nlohmann::json& row, std::string_view field);
    static double toReal(const nlohmann::json& row, std::string_view field);
    static unsigned toUnsigned(const nlohmann::json& row, std::string_view field);
    static std::optional<std::string> toText(const nlohmann::json& row, std::string_view field);
    // The value exactly as it arrived; null when missing.
    static nlohmann::json raw(const nlohmann::json& row, std::string_view field);

    // The same rules on a bare value (settings groups hand their values over one by one).
    static int intOf(const nlohmann::json& value);
    static double realOf(const nlohmann::json& value);
    static unsigned unsignedOf(const nlohmann::json& value);
    static std::optional<std::string> textOf(const nlohmann::json& value);
    // Text holding a decimal number ("12", " -3.5 ", "1e3"); not-a-number for anything else.
    static double parseNumber(std::string_view text);

private:
    static const nlohmann::json* find(const nlohmann::json& row, std::string_view field);
    static double numberOf(const nlohmann::json& value, std::string_view field);
};

// Formats the JSON of an optional text: the text, or null for none.
inline nlohmann::json textToJSON(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

}  // namespace orvo
