#pragma once

#include <nlohmann/json.hpp>

namespace farmserver {

// The order of values in queries: null, false, true, numbers ascending, strings by byte order, then
// objects (equal to one another here; queries break ties by key).
class ValueOrder {
public:
    // -1, 0 or 1.
    static int compare(const nlohmann::json& a, const nlohmann::json& b);

private:
    static int rank(const nlohmann::json& value);
    static int compareNumbers(const nlohmann::json& a, const nlohmann::json& b);
};

}  // namespace farmserver
