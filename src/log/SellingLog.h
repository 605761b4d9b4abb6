#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"
#include "log/Log.h"

namespace orvo {

// One listing of a player's stall on the realtime database, stored under
// "/sellingLogs/<playerKey>/<key>" as {"itemKey", "qty", "startTime", "coin"}. `qty` 0 means sold;
// the buyer who marked it sold adds "buyer" (its player id) to the record.
class SellingLog : public Log {
public:
    SellingLog(std::string key, std::string playerKey, std::string itemKey, std::int64_t qty, std::int64_t startTime,
               std::int64_t coin);

    static std::shared_ptr<SellingLog> create(std::string key, std::string playerKey, std::string itemKey,
                                              std::int64_t qty, std::int64_t startTime, std::int64_t coin);
    // A listing as read from the database under that key of the owner's folder. The fields are read
    // leniently; whether the record may be used at all is ListingCheck's question.
    static std::shared_ptr<SellingLog> fromRecord(std::string key, std::string playerKey, const nlohmann::json& record);

    const std::string& playerKey() const { return playerKey_; }
    void setPlayerKey(std::string playerKey) { playerKey_ = std::move(playerKey); }
    const std::string& itemKey() const { return itemKey_; }
    std::int64_t qty() const { return qty_; }
    void setQty(std::int64_t qty) { qty_ = qty; }
    std::int64_t startTime() const { return startTime_; }
    std::int64_t coin() const { return coin_; }
    // Who bought the listing ("" while on sale or when the record does not say).
    const std::string& buyer() const { return buyer_; }
    void setBuyer(std::string buyer) { buyer_ = std::move(buyer); }

    // The definition named by itemKey; nullptr when none is.
    DataPtr data() const;
    // (itemKey, |qty|): what a buyer receives.
    IDataQtyPtr itemGain() const;
    // (coin key, -|coin|): what a buyer pays.
    IDataQtyPtr coinCost() const;
    // (coin key, |coin|): what the seller collects.
    IDataQtyPtr coinGain() const;
    bool isEmpty() const { return itemKey_.empty(); }
    bool isSold() const { return qty_ == 0; }

    // Same goods, quantity, start time and price: the listing a player saw is the one stored.
    bool sameOffer(const SellingLog& other) const;

    // {"itemKey", "qty", "startTime", "coin"}: neither the key nor the owner nor the buyer.
    nlohmann::json toJSON() const override;
    // The record a buyer writes back: this listing sold (qty 0) to that buyer.
    nlohmann::json soldJSON(const std::string& buyerId) const;

private:
    std::string playerKey_;
    std::string itemKey_;
    std::int64_t qty_ = 0;
    std::int64_t startTime_ = 0;
    std::int64_t coin_ = 0;
    std::string buyer_;
};

using SellingLogPtr = std::shared_ptr<SellingLog>;
using SellingLogList = std::vector<SellingLogPtr>;

}  // namespace orvo
