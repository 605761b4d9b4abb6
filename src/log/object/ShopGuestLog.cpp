/*
 * Holds one shop customer's order and moves it to and from JSON. create and toJSON must agree on
 * the members "c", "g" and "q", which sit beside the time fields that TimeLog handles. The
 * customer's definition is not stored but looked up by key on each call.
 */
#include "log/object/ShopGuestLog.h"


#include "data/DataManager.h"
#include "data/block/ShopGuest.h"
#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

ShopGuestLog::ShopGuestLog(std::string key, std::int64_t startTime, std::int64_t duration)
    : TimeLog(std::move(key), startTime, duration) {}

std::shared_ptr<ShopGuestLog> ShopGuestLog::make(const ShopGuest& shopGuest, std::int64_t startTime,
                                                 std::int64_t duration) {
    return std::make_shared<ShopGuestLog>(shopGuest.key(), startTime, duration);
}

std::shared_ptr<ShopGuestLog> ShopGuestLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<ShopGuestLog>(key);
    log->readTime(value);
    log->costs_ = RecordJson::readQtys(value, "c");
    // Only the gains are sorted; the costs keep their saved order.
    log->gains_ = RecordJson::readQtysByKeyDescending(value, "g");
    log->qty_ = LogJson::readInteger(value, "q");
    return log;
}

std::shared_ptr<ShopGuest> ShopGuestLog::shopGuest() const {
    return DataManager::current().getDataByKeyAs<ShopGuest>(key());
}

std::shared_ptr<Block> ShopGuestLog::block() const { return shopGuest(); }

nlohmann::json ShopGuestLog::toJSON() const {
    // entered_ is not written, so a customer read back starts with it false.
    auto json = TimeLog::toJSON();
    json["c"] = RecordJson::writeQtys(costs_);
    json["g"] = RecordJson::writeQtys(gains_);
    json["q"] = qty_;
    return json;
}

nlohmann::json ShopGuestLog::property(const std::string& name) const {
    // The block key is the log's own key; other names are left to TimeLog.
    if (name == "blockKey") return key();
    return TimeLog::property(name);
}

}  // namespace orvo
