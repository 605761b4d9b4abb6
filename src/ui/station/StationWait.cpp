/*
 * Prices an early train and calls it. Both calls first require a waiting station; the diamond one
 * then charges and hands over to the free one, which changes the log before journalling it.
 */
#include "ui/station/StationWait.h"

#include <algorithm>

#include "data/item/Param.h"
#include "log/Me.h"
#include "log/object/StationLog.h"

namespace orvo {

std::int64_t StationWait::skipPrice(std::int64_t secondsLeft, int minPerDia) {
    // With minPerDia 6, 300 s make 6 minutes and 6 / 6 + 1 = 2 diamonds; 0 s still cost 1.
    const std::int64_t minutes = secondsLeft / 60 + 1;
    return minutes / std::max(minPerDia, 1) + 1;
}

bool StationWait::skipForDiamonds(Me& me, const std::shared_ptr<StationLog>& stationLog, std::int64_t now,
                                  int minPerDia) {
    // Tested before the charge, so that callTrain does not refuse after the diamonds are gone.
    if (!stationLog || !stationLog->isWaiting()) return false;
    const std::int64_t price = skipPrice(stationLog->nextStartTime() - now, minPerDia);
    if (!me.hasCost(Param::DIA_KEY, -price)) return false;
    me.costItem(Param::DIA_KEY, -price);
    return callTrain(me, stationLog);
}

bool StationWait::callTrain(Me& me, const std::shared_ptr<StationLog>& stationLog) {
    if (!stationLog || !stationLog->isWaiting()) return false;
    stationLog->skipWaiting();
    me.stationLogger().add(stationLog);
    return true;
}

}  // namespace orvo
