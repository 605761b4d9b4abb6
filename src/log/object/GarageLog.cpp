/*
 * Runs a garage's deliveries, linking its timer to the customers the truck visits. startTruck
 * collects their gains, sends them off and remembers their keys; skip ends the wait early, and
 * finish closes the trip and counts the customers served. The list of customer keys doubles as the
 * state, since an empty list means the truck is home. Customer records live in the KeyLogger and
 * are found again by key.
 */
#include "log/object/GarageLog.h"

#include "data/DataManager.h"
#include "data/block/Truck.h"
#include "helper/DataQtyHelper.h"
#include "log/KeyLogger.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"
#include "log/object/TruckGuestLog.h"

namespace orvo {

GarageLog::GarageLog(std::string key, std::int64_t startTime, std::int64_t duration)
    : TimeLog(std::move(key), startTime, duration) {}

std::shared_ptr<GarageLog> GarageLog::make(std::string mapPresetKey, std::int64_t ct,
                                           const std::shared_ptr<Truck>& truck) {
    auto log = std::make_shared<GarageLog>(std::move(mapPresetKey), ct, 0);
    if (truck) log->truckKey_ = truck->key();
    return log;
}

std::shared_ptr<GarageLog> GarageLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<GarageLog>(key);
    log->readTime(value);
    if (value.is_object()) {
        const auto keys = value.find("tg");
        if (keys != value.end() && keys->is_array()) {
            for (const auto& guestKey : *keys) log->truckGuestKeys_.push_back(LogJson::toText(guestKey));
        }
    }
    log->gains_ = RecordJson::readQtys(value, "g");
    log->rewarded_ = RecordJson::readInt(value, "r");
    log->qty_ = LogJson::readInteger(value, "q");
    log->truckKey_ = LogJson::readText(value, "t");
    return log;
}

void GarageLog::startTruck(std::int64_t ct, std::int64_t duration,
                           const std::vector<std::shared_ptr<TruckGuestLog>>& truckGuestLogs,
                           KeyLogger& truckGuestLogger) {
    DataQtyList reward;
    truckGuestKeys_.clear();
    for (const auto& guest : truckGuestLogs) {
        // Taken before send, which gives the customer its next order; afterwards the reward would
        // come from the wrong one.
        reward.insert(reward.end(), guest->gains().begin(), guest->gains().end());
        // Leaving at 1000 for a trip of 300 passes 1300, the time the truck is back, as the
        // customer's start.
        guest->send(ct + duration, duration);
        truckGuestLogger.add(guest);
        truckGuestKeys_.push_back(guest->key());
    }
    // Two customers who each yield the same item end up as one merged entry.
    gains_ = DataQtyHelper::current().makeUniqueDataQtys(reward);
    rewarded_ = 0;
    start(ct, duration);
}

void GarageLog::finish() {
    rewarded_ = 1;
    // Counts customers, not trips, and so must run before the keys are cleared: a trip to three
    // adds 3.
    qty_ += static_cast<std::int64_t>(truckGuestKeys_.size());
    truckGuestKeys_.clear();
    start(0, 0);
}

void GarageLog::skip(std::int64_t ct, KeyLogger& truckGuestLogger) {
    // A duration of 0 ends the trip at ct. The keys stay, so the garage is not waiting until
    // finish has counted them.
    start(ct, 0);
    for (const auto& guestKey : truckGuestKeys_) {
        auto guest = truckGuestLogger.find(guestKey);
        auto timed = std::dynamic_pointer_cast<TimeLog>(guest);
        // Covers both a key the logger no longer holds and a record without a timer; the other
        // customers are still freed.
        if (!timed) continue;
        timed->skip(currentTime());
        truckGuestLogger.add(guest);
    }
}

std::shared_ptr<Truck> GarageLog::truck() const { return DataManager::current().getDataByKeyAs<Truck>(truckKey_); }

nlohmann::json GarageLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["tg"] = truckGuestKeys_;
    json["g"] = RecordJson::writeQtys(gains_);
    json["r"] = rewarded_;
    json["q"] = qty_;
    json["t"] = truckKey_;
    return json;
}

}  // namespace orvo
