#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace orvo {

// Lifetime order totals, read by achievements and quest goals; saved under "goalLog".
class TotalGoalLog {
public:
    std::int64_t totalGarageOrder = 0;
    std::int64_t totalShopOrder = 0;
    std::int64_t totalStationOrder = 0;

    // Takes each of "garage", "shop" and "station" only when present.
    void reset(const nlohmann::json& saved);
    nlohmann::json toJSON() const;
};

}  // namespace orvo
