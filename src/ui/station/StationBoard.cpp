/*
 * Applies the changes of a station board to the player and the station's record, without any
 * display of its own. Orders are filled one at a time; a caller can then ask isComplete and, if
 * so, call complete, which does not check this itself. Costs carry negative quantities, as
 * diamondCost shows, while gains are given separately. Each method that changes the record also
 * adds it to the player's station logger.
 */
#include "ui/station/StationBoard.h"

#include <algorithm>

#include "bridge/LocalNotificationID.h"
#include "conf/GameConfig.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "log/object/StationLog.h"
#include "manager/LocalNotificationManager.h"

namespace orvo {

bool StationBoard::canBeFilled(const StationOrder& order) { return order.cost() != nullptr; }

bool StationBoard::hasGoods(const Me& me, const StationOrder& order) {
    const auto& cost = order.cost();
    return cost && me.hasCost(cost->key(), cost->qty());
}

DataQtyList StationBoard::diamondCost() { return {DataQty::make(Param::DIA_KEY, -DIA_PER_ORDER)}; }

bool StationBoard::fill(Me& me, const std::shared_ptr<StationLog>& stationLog, StationOrder& order,
                        const IDataQtyPtr& cost) {
    // These checks come before any change, so a repeated call for the same order neither pays out
    // nor charges twice.
    if (!stationLog || order.isComplete() || !canBeFilled(order)) return false;
    order.complete();
    me.gainItems(order.gains());
    // A null cost charges nothing, yet the order still counts as filled.
    if (cost) me.costItem(cost->key(), cost->qty());
    me.stationLogger().add(stationLog);
    return true;
}

// An order that cannot be filled does not hold the board up: the next cycle replaces it.
bool StationBoard::isComplete(const StationLog& stationLog) {
    const auto& orders = stationLog.orders();
    const auto fillable = [](const StationOrderPtr& order) { return order && canBeFilled(*order); };
    // all_of is true for an empty list or one with no fillable order, so any_of must also find
    // one. Five complete orders and one without a cost make a complete board; six without a cost
    // do not.
    return std::any_of(orders.begin(), orders.end(), fillable) &&
           std::all_of(orders.begin(), orders.end(), [&fillable](const StationOrderPtr& order) {
               return !fillable(order) || order->isComplete();
           });
}

DataQtyList StationBoard::complete(Me& me, const std::shared_ptr<StationLog>& stationLog, const GameConfig& config,
                                   LocalNotificationManager& reminders) {
    if (!stationLog) return {};
    const std::int32_t duration = config.stationDuration();
    const std::int32_t delay = config.stationDelay();
    // The bonus is copied before next() makes the new cycle, which brings a bonus of its own.
    const DataQtyList bonus = stationLog->completeGains();
    stationLog->setCompleteQty(stationLog->completeQty() + 1);
    stationLog->next(duration, delay);
    me.goalLog().totalStationOrder += 1;
    me.stationLogger().add(stationLog);
    me.gainItems(bonus, false);
    me.saveMyLog();
    reminders.addNotification(LocalNotificationID::STATION_ENTER, delay);
    // With a delay of 600 and a duration of 7200 the reminders come after 600, 6000 (7800 - 1800)
    // and 7800 seconds.
    reminders.addNotification(LocalNotificationID::STATION_LEAVE_BEFORE, delay + duration - LEAVE_WARNING_SECONDS);
    reminders.addNotification(LocalNotificationID::STATION_LEAVE_ENTER, delay + duration);
    return bonus;
}

void StationBoard::skipRunning(Me& me, const std::shared_ptr<StationLog>& stationLog, const GameConfig& config) {
    if (!stationLog) return;
    // skipIng is given only the duration, so the delay is set on the record beforehand.
    stationLog->setDelay(config.stationDelay());
    stationLog->skipIng(config.stationDuration());
    me.stationLogger().add(stationLog);
}

}  // namespace orvo
