#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IDataQty.h"
#include "log/TimeLog.h"

namespace platform {
class DisplayObject;
}

namespace orvo {

class KeyLogger;
class Truck;
class TruckGuestLog;

// One garage and its delivery truck: home (waiting), on the way, then back with a reward.
class GarageLog : public TimeLog {
public:
    explicit GarageLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0);

    static std::shared_ptr<GarageLog> make(std::string mapPresetKey, std::int64_t ct,
                                           const std::shared_ptr<Truck>& truck = nullptr);
    static std::shared_ptr<GarageLog> create(const std::string& key, const nlohmann::json& value);

    // Sends the truck to the chosen customers: the reward is the sum per key of their orders as
    // they stand now; each customer is then sent (getting its next order) and stored again in
    // truckGuestLogger.
    void startTruck(std::int64_t ct, std::int64_t duration,
                    const std::vector<std::shared_ptr<TruckGuestLog>>& truckGuestLogs, KeyLogger& truckGuestLogger);
    // The reward has been paid: the truck is home again.
    void finish();
    // Ends the delivery at ct; its customers held by truckGuestLogger are freed at once and stored
    // again there.
    void skip(std::int64_t ct, KeyLogger& truckGuestLogger);
    using TimeLog::skip;

    bool isWaiting() const { return truckGuestKeys_.empty(); }
    bool isRewarded() const { return rewarded_ == 1; }
    // Less than ten seconds left: the truck's view may drive home.
    bool isTruckIn() const { return leftTime() < 10; }

    DataQtyList& gains() { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }
    int rewarded() const { return rewarded_; }
    void setRewarded(int rewarded) { rewarded_ = rewarded; }
    std::int64_t qty() const { return qty_; }
    const std::vector<std::string>& truckGuestKeys() const { return truckGuestKeys_; }
    const std::string& truckKey() const { return truckKey_; }
    void setTruckKey(std::string truckKey) { truckKey_ = std::move(truckKey); }
    // The truck definition; nullptr before a truck is bought.
    std::shared_ptr<Truck> truck() const;
    std::shared_ptr<platform::DisplayObject> garageView() const { return garageView_.lock(); }
    void setGarageView(const std::shared_ptr<platform::DisplayObject>& view) { garageView_ = view; }
    std::shared_ptr<platform::DisplayObject> truckView() const { return truckView_.lock(); }
    void setTruckView(const std::shared_ptr<platform::DisplayObject>& view) { truckView_ = view; }
    std::int64_t timeAfterRefresh() const { return currentTime() - refreshTime_; }

    nlohmann::json toJSON() const override;

private:
    std::vector<std::string> truckGuestKeys_;
    DataQtyList gains_;
    int rewarded_ = 0;
    std::int64_t qty_ = 0;
    std::string truckKey_;
    // The views belong to the map; the record only points at them.
    std::weak_ptr<platform::DisplayObject> garageView_;
    std::weak_ptr<platform::DisplayObject> truckView_;
    std::int64_t refreshTime_ = 0;
};

}  // namespace orvo
