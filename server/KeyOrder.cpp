/*
 * Sorts keys by trying to read both as 32-bit integers: "9" comes before "10", and both come
 * before "a". Because asInt32 accepts one spelling per number, two keys compare as 0 only when
 * they are identical, which keeps distinct keys apart in a sorted container.
 */
#include "KeyOrder.h"

#include <charconv>

namespace farmserver {

std::optional<std::int32_t> KeyOrder::asInt32(const std::string& key) {
    const bool negative = !key.empty() && key[0] == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t digits = key.size() - digitsStart;
    if (digits == 0 || digits > 11) {
        return std::nullopt;
    }
    // One spelling per number, so "007" and "-0" stay strings and every key maps back to itself.
    if (key[digitsStart] == '0' && (digits > 1 || negative)) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars reports "2147483648" as out of range and stops early in "12a"; both then sort as
    // plain strings.
    if (error != std::errc() || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return value;
}

int KeyOrder::compare(const std::string& a, const std::string& b) {
    const auto intA = asInt32(a);
    const auto intB = asInt32(b);
    if (intA && intB) {
        return *intA < *intB ? -1 : (*intA > *intB ? 1 : 0);
    }
    if (intA || intB) {
        return intA ? -1 : 1;
    }
    const int byBytes = a.compare(b);
    return byBytes < 0 ? -1 : (byBytes > 0 ? 1 : 0);
}

bool KeyOrder::less(const std::string& a, const std::string& b) {
    return compare(a, b) < 0;
}

}  // namespace farmserver
