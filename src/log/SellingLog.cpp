/*
 * Converts a stall listing between its database record and the quantities that buyer and seller
 * exchange. The record's numbers are kept in 64 bits as they were read and are narrowed only when
 * itemGain, coinCost or coinGain builds a quantity. A sale is written by soldJSON, and reading
 * that record back through fromRecord gives a listing that is sold and names its buyer.
 */
#include "log/SellingLog.h"

#include <cstdlib>
#include <utility>

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/LogJson.h"

namespace orvo {
namespace {

// Drops the sign and caps the size at the int maximum: -3 becomes 3, and 5000000000 becomes
// 2147483647.
int asListQty(std::int64_t qty) {
    const std::int64_t size = std::llabs(static_cast<long long>(qty));
    return size > INT32_MAX ? INT32_MAX : static_cast<int>(size);
}

}  // namespace

SellingLog::SellingLog(std::string key, std::string playerKey, std::string itemKey, std::int64_t qty,
                       std::int64_t startTime, std::int64_t coin)
    : Log(std::move(key)),
      playerKey_(std::move(playerKey)),
      itemKey_(std::move(itemKey)),
      qty_(qty),
      startTime_(startTime),
      coin_(coin) {}

std::shared_ptr<SellingLog> SellingLog::create(std::string key, std::string playerKey, std::string itemKey,
                                               std::int64_t qty, std::int64_t startTime, std::int64_t coin) {
    return std::make_shared<SellingLog>(std::move(key), std::move(playerKey), std::move(itemKey), qty, startTime, coin);
}

std::shared_ptr<SellingLog> SellingLog::fromRecord(std::string key, std::string playerKey,
                                                   const nlohmann::json& record) {
    auto listing = create(std::move(key), std::move(playerKey), LogJson::readText(record, "itemKey"),
                          LogJson::readInteger(record, "qty"), LogJson::readInteger(record, "startTime"),
                          LogJson::readInteger(record, "coin"));
    // The buyer is set separately because create has no parameter for it.
    listing->setBuyer(LogJson::readText(record, "buyer"));
    return listing;
}

DataPtr SellingLog::data() const { return DataManager::current().getDataByKey(itemKey_); }

IDataQtyPtr SellingLog::itemGain() const { return DataQty::make(itemKey_, asListQty(qty_)); }

// The minus comes after the cap, so the lowest result is -2147483647, which fits int.
IDataQtyPtr SellingLog::coinCost() const { return DataQty::make(Param::COIN_KEY, -asListQty(coin_)); }

IDataQtyPtr SellingLog::coinGain() const { return DataQty::make(Param::COIN_KEY, asListQty(coin_)); }

bool SellingLog::sameOffer(const SellingLog& other) const {
    // Key, owner and buyer are not compared. A listing seen with goods no longer matches once it
    // is sold, because its quantity has become 0.
    return itemKey_ == other.itemKey_ && qty_ == other.qty_ && startTime_ == other.startTime_ && coin_ == other.coin_;
}

nlohmann::json SellingLog::toJSON() const {
    return nlohmann::json{{"itemKey", itemKey_}, {"qty", qty_}, {"startTime", startTime_}, {"coin", coin_}};
}

nlohmann::json SellingLog::soldJSON(const std::string& buyerId) const {
    nlohmann::json record = toJSON();
    // Only the quantity is overwritten. The price stays in the record, so coinGain still gives the
    // seller's coins after the sale is read back.
    record["qty"] = 0;
    record["buyer"] = buyerId;
    return record;
}

}  // namespace orvo
