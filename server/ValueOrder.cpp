/*
 * Orders two JSON values first by a rank for their kind and then, for numbers and strings, by
 * content. Ranks that differ settle the result at once, so the later steps can rely on both values
 * being of one kind.
 */
#include "ValueOrder.h"

namespace farmserver {

namespace {

template <typename T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int ValueOrder::rank(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return 0;
        case nlohmann::json::value_t::boolean:
            // false and true have ranks of their own, so compare() needs no step for booleans.
            return value.get<bool>() ? 2 : 1;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // All number types share one rank, so that 1, 1.5 and 2 sort by value and not by type.
            return 3;
        case nlohmann::json::value_t::string:
            return 4;
        default:
            return 5;
    }
}

int ValueOrder::compareNumbers(const nlohmann::json& a, const nlohmann::json& b) {
    // Whole numbers compare exactly; a fraction on either side compares as double.
    if (a.is_number_integer() && b.is_number_integer()) {
        // is_number_integer() is true for unsigned values too. Signs are settled first because no
        // single 64-bit type holds both -1 and the largest unsigned value.
        const bool aNegative = a.is_number_integer() && !a.is_number_unsigned() && a.get<std::int64_t>() < 0;
        const bool bNegative = b.is_number_integer() && !b.is_number_unsigned() && b.get<std::int64_t>() < 0;
        if (aNegative != bNegative) {
            return aNegative ? -1 : 1;
        }
        if (aNegative) {
            return threeWay(a.get<std::int64_t>(), b.get<std::int64_t>());
        }
        // Neither is negative here, so both fit the unsigned type.
        return threeWay(a.get<std::uint64_t>(), b.get<std::uint64_t>());
    }
    return threeWay(a.get<double>(), b.get<double>());
}

int ValueOrder::compare(const nlohmann::json& a, const nlohmann::json& b) {
    const int rankA = rank(a);
    const int rankB = rank(b);
    if (rankA != rankB) {
        return threeWay(rankA, rankB);
    }
    if (rankA == 3) {
        return compareNumbers(a, b);
    }
    if (rankA == 4) {
        const int byBytes = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
        // compare() may return any positive or negative number; this brings it down to the
        // promised -1, 0 or 1.
        return byBytes < 0 ? -1 : (byBytes > 0 ? 1 : 0);
    }
    return 0;
}

}  // namespace farmserver
