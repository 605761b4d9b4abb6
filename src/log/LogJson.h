#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace orvo {

// Lenient readers of saved forms. A saved game may come from an older version, another device or a
// damaged file: a member that is missing or of the wrong kind gives the default instead of throwing,
// so one bad value never costs the rest of the save.
class LogJson {
public:
    LogJson() = delete;

    // A number as an integer (fractions cut toward zero, out-of-range values held at the limits);
    // anything that is no number gives the fallback.
    static std::int64_t toInteger(const nlohmann::json& value, std::int64_t fallback = 0);
    static double toReal(const nlohmann::json& value, double fallback = 0.0);
    // A text as is, a number in its shortest decimal form; anything else gives the fallback.
    static std::string toText(const nlohmann::json& value, const std::string& fallback = {});

    // The member of an object read as above; the fallback when obj is no object or lacks it.
    static std::int64_t readInteger(const nlohmann::json& obj, const char* member, std::int64_t fallback = 0);
    static double readReal(const nlohmann::json& obj, const char* member, double fallback = 0.0);
    static std::string readText(const nlohmann::json& obj, const char* member, const std::string& fallback = {});
    static bool has(const nlohmann::json& obj, const char* member);

    // a + b held at the 64-bit limits, so a counter never wraps round to the other sign.
    static std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
};

}  // namespace orvo
