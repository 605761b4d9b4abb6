/*
 * Converts JSON values to integers, reals and texts without throwing on a wrong kind. Each read
 * function finds the member and passes it to the matching to function, so a missing member and an
 * unusable one both end in the fallback. Integer conversion and saturatingAdd stop at the 64-bit
 * limits.
 */
#include "log/LogJson.h"

#include <cmath>
#include <limits>

namespace orvo {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t integerOfReal(double real, std::int64_t fallback) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(real)) return fallback;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (real >= 9223372036854775808.0) return kMax;
    // -2^63 itself fits and equals kMin, so including it changes nothing.
    if (real <= -9223372036854775808.0) return kMin;
    return static_cast<std::int64_t>(std::trunc(real));
}

// The pointer leads into obj and is valid only while obj lives unchanged. A member that holds null
// is still found, so has returns true for it.
const nlohmann::json* member(const nlohmann::json& obj, const char* name) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::int64_t LogJson::toInteger(const nlohmann::json& value, std::int64_t fallback) {
    // Must come before the is_number_integer test, which is also true for unsigned values; reading
    // one above kMax as signed would turn it negative.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        return unsignedValue > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return integerOfReal(value.get<double>(), fallback);
    return fallback;
}

double LogJson::toReal(const nlohmann::json& value, double fallback) {
    return value.is_number() ? value.get<double>() : fallback;
}

std::string LogJson::toText(const nlohmann::json& value, const std::string& fallback) {
    if (value.is_string()) return value.get<std::string>();
    // The dump keeps the number's kind: integer 3 gives "3", real 3.0 gives "3.0".
    if (value.is_number()) return value.dump();
    return fallback;
}

std::int64_t LogJson::readInteger(const nlohmann::json& obj, const char* name, std::int64_t fallback) {
    const auto* value = member(obj, name);
    return value ? toInteger(*value, fallback) : fallback;
}

double LogJson::readReal(const nlohmann::json& obj, const char* name, double fallback) {
    const auto* value = member(obj, name);
    return value ? toReal(*value, fallback) : fallback;
}

std::string LogJson::readText(const nlohmann::json& obj, const char* name, const std::string& fallback) {
    const auto* value = member(obj, name);
    return value ? toText(*value, fallback) : fallback;
}

bool LogJson::has(const nlohmann::json& obj, const char* name) { return member(obj, name) != nullptr; }

std::int64_t LogJson::saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both sides have the same sign, so b alone tells which limit was
    // passed: kMax + 1 stays kMax, kMin - 1 stays kMin.
    return b > 0 ? kMax : kMin;
}

}  // namespace orvo
