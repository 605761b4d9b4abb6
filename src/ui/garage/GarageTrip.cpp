/*
 * Starts, prices and cuts short a garage's trip, keeping the player's goods and the garage record
 * in step. start() and skip() make their refusals before they change anything, then run through to
 * the end. The calling windows look after the map and the screen.
 */
#include "ui/garage/GarageTrip.h"

#include "bridge/LocalNotificationID.h"
#include "data/item/Param.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"
#include "manager/LocalNotificationManager.h"
#include "ui/garage/TruckOrderChoice.h"

namespace orvo {

std::int32_t GarageTrip::reminderIdOf(const std::string& garageKey) {
    if (garageKey == MapPreset::FIRST_GARAGE_KEY) return LocalNotificationID::TRUCK_1_RETURN;
    if (garageKey == MapPreset::SECOND_GARAGE_KEY) return LocalNotificationID::TRUCK_2_RETURN;
    if (garageKey == MapPreset::THIRD_GARAGE_KEY) return LocalNotificationID::TRUCK_3_RETURN;
    return 0;
}

bool GarageTrip::start(Me& me, const std::shared_ptr<GarageLog>& garageLog, TruckOrderChoice& choice,
                       std::int64_t now, LocalNotificationManager& reminders) {
    if (!garageLog || choice.chosen().empty()) return false;
    // Orders, costs and time are taken out first, because clear() below ends the choice they come
    // from.
    const auto orders = choice.chosen();
    const DataQtyList costs = choice.chosenCosts();
    const std::int64_t tripTime = choice.tripTime();
    // Freed before the sale, so no check in between counts the goods both as sold and as set aside.
    choice.clear();
    // Counts orders, not trips: a truck sent with three orders adds 3.
    me.goalLog().totalGarageOrder += static_cast<std::int64_t>(orders.size());
    garageLog->startTruck(now, tripTime, orders, me.truckGuestLogger());
    me.sell(costs, nullptr);
    me.garageLogger().add(garageLog);
    me.saveMyLog();
    // An id of 0 means no reminder.
    if (const std::int32_t id = reminderIdOf(garageLog->key())) {
        reminders.addNotification(id, static_cast<std::int32_t>(tripTime));
    }
    return true;
}

std::int64_t GarageTrip::skipPrice(std::int64_t leftTime) { return leftTime / 60 + 1; }

bool GarageTrip::skip(Me& me, const std::shared_ptr<GarageLog>& garageLog, std::int64_t now) {
    if (!garageLog || garageLog->isWaiting() || garageLog->isComplete()) return false;
    // Worked out before the record is skipped, while the time left still stands.
    const std::int64_t price = skipPrice(garageLog->calcLeftTime(now));
    // Costs are passed as negative amounts: 3 diamonds go in as -3.
    if (!me.hasCost(Param::DIA_KEY, -price)) return false;
    garageLog->skip(now, me.truckGuestLogger());
    me.costItem(Param::DIA_KEY, -price);
    me.garageLogger().add(garageLog);
    return true;
}

}  // namespace orvo
