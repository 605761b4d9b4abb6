#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace farmserver {

// The order of object keys in answers: keys that are 32-bit integers first, numerically, then the
// other keys by byte order.
class KeyOrder {
public:
    // The key as a 32-bit integer when it is written as one ("-3", "0", "12"; not "007" or "-0").
    static std::optional<std::int32_t> asInt32(const std::string& key);
    static bool less(const std::string& a, const std::string& b);
    // -1, 0 or 1.
    static int compare(const std::string& a, const std::string& b);
};

}  // namespace farmserver
