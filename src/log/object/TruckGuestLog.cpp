/*
 * Keeps one truck customer's order, its delivery count and the time after which it can be chosen.
 * makeNew and send set the time and then call refreshOrders, which finds the definition by key and
 * has the order manager make the order from its wishes. create restores the saved lists instead
 * and draws nothing.
 */
#include "log/object/TruckGuestLog.h"


#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/TruckGuest.h"
#include "helper/RandomGenerator.h"
#include "log/LogJson.h"
#include "log/object/PlayerProgress.h"
#include "log/object/RecordJson.h"
#include "manager/OrderManager.h"
#include "platform/core/Log.h"

namespace orvo {

TruckGuestLog::TruckGuestLog(std::string key, std::int64_t startTime, std::int64_t duration)
    : TimeLog(std::move(key), startTime, duration) {}

std::shared_ptr<TruckGuestLog> TruckGuestLog::makeNew(const TruckGuest& truckGuest, std::int64_t ct) {
    // isAva asks for a start strictly before the time given, so a customer made at ct is not yet
    // available at ct itself.
    auto log = std::make_shared<TruckGuestLog>(truckGuest.key(), ct, 0);
    log->refreshOrders();
    return log;
}

std::shared_ptr<TruckGuestLog> TruckGuestLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<TruckGuestLog>(key);
    log->readTime(value);
    log->costs_ = RecordJson::readQtys(value, "c");
    log->gains_ = RecordJson::readQtysByKeyDescending(value, "g");
    log->qty_ = LogJson::readInteger(value, "q");
    return log;
}

void TruckGuestLog::send(std::int64_t ct, std::int64_t duration) {
    // The delivery is counted and the time set before the definition is looked up, so both hold
    // even if no new order can be made.
    ++qty_;
    start(ct, duration);
    refreshOrders();
}

void TruckGuestLog::refreshOrders() {
    auto guest = truckGuest();
    if (!guest) {
        platform::logWarning("truck customer " + key() + " has no definition; its order stays");
        return;
    }
    // The draw scales the budget and the cast drops the fraction: a budget of 200 with a draw of
    // 0.5 gives 200 * 0.75 = 150.
    const auto budget = static_cast<std::int64_t>(static_cast<double>(guest->budget()) *
                                                  (0.5 + RandomGenerator::current().random() * 0.5));
    SuperManager::orderManager().makeOrders(gains_, costs_, guest->shoppings(), MAX_ORDER_NUM, ORDER_RATIO, budget,
                                            PlayerProgress::current().lv());
}

std::shared_ptr<TruckGuest> TruckGuestLog::truckGuest() const {
    return DataManager::current().getDataByKeyAs<TruckGuest>(key());
}

int TruckGuestLog::truckGuestSeq() const {
    auto guest = truckGuest();
    // A customer without a definition still gets a number, so callers need no null check.
    return guest ? guest->seq() : MISSING_SEQ;
}

nlohmann::json TruckGuestLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["g"] = RecordJson::writeQtys(gains_);
    json["c"] = RecordJson::writeQtys(costs_);
    json["q"] = qty_;
    return json;
}

}  // namespace orvo
