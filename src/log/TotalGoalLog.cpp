/*
 * Restores and saves the order totals; each current total is passed to its read as the fallback,
 * so a partial save leaves the others standing.
 */
#include "log/TotalGoalLog.h"

#include "log/LogJson.h"

namespace orvo {

void TotalGoalLog::reset(const nlohmann::json& saved) {
    totalGarageOrder = LogJson::readInteger(saved, "garage", totalGarageOrder);
    totalShopOrder = LogJson::readInteger(saved, "shop", totalShopOrder);
    totalStationOrder = LogJson::readInteger(saved, "station", totalStationOrder);
}

nlohmann::json TotalGoalLog::toJSON() const {
    return {{"garage", totalGarageOrder}, {"shop", totalShopOrder}, {"station", totalStationOrder}};
}

}  // namespace orvo
