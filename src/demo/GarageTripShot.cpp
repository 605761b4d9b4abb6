/*
 * Sends a garage's truck out without going through a window: the customers are gathered in a
 * TruckOrderChoice, which is handed to GarageTrip::start with the start time and the local
 * notification manager.
 */
#include "demo/GarageTripShot.h"

#include "app/SuperManager.h"
#include "log/object/GarageLog.h"
#include "log/object/TruckGuestLog.h"
#include "platform/core/Log.h"
#include "ui/garage/GarageTrip.h"
#include "ui/garage/TruckOrderChoice.h"

namespace orvo {

bool GarageTripShot::start(Me& me, const std::shared_ptr<GarageLog>& garageLog,
                           const std::vector<std::shared_ptr<TruckGuestLog>>& customers, std::int64_t startTime) {
    if (!garageLog) {
        platform::logWarning("the garage for the trip's picture has no record");
        return false;
    }
    TruckOrderChoice choice(me, garageLog);
    // A missing customer ends the call before the trip starts, even if others were already chosen.
    // An empty list goes on to GarageTrip::start with nothing chosen.
    for (const auto& customer : customers) {
        if (!customer) {
            platform::logWarning("a customer of the trip's picture is missing");
            return false;
        }
        choice.choose(customer);
    }
    if (!GarageTrip::start(me, garageLog, choice, startTime, SuperManager::localNotificationManager())) {
        platform::logWarning("the garage's trip did not start for its picture");
        return false;
    }
    return true;
}

}  // namespace orvo
