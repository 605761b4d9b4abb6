#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "data/IHasBlock.h"
#include "log/TimeLog.h"

namespace orvo {

class ShopGuest;

// One shop customer with its current order. Its start is when it may come again.
class ShopGuestLog : public TimeLog, public IHasBlock {
public:
    explicit ShopGuestLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0);

    static std::shared_ptr<ShopGuestLog> make(const ShopGuest& shopGuest, std::int64_t startTime,
                                              std::int64_t duration = 0);
    // Gains are sorted by key, descending as text; a read customer is not on the map.
    static std::shared_ptr<ShopGuestLog> create(const std::string& key, const nlohmann::json& value);

    // Kept for the shop routine's call after a new order; no bonus is added at present.
    void addBonus() {}

    const std::string& key() const override { return Log::key(); }
    DataQtyList& costs() { return costs_; }
    const DataQtyList& costs() const { return costs_; }
    DataQtyList& gains() { return gains_; }
    const DataQtyList& gains() const { return gains_; }
    std::int64_t qty() const { return qty_; }
    void setQty(std::int64_t qty) { qty_ = qty; }
    bool entered() const { return entered_; }
    void setEntered(bool entered) { entered_ = entered; }
    std::shared_ptr<ShopGuest> shopGuest() const;
    std::shared_ptr<Block> block() const override;
    const std::string& blockKey() const { return key(); }
    void setBlockKey(std::string blockKey) { setKey(std::move(blockKey)); }

    nlohmann::json toJSON() const override;
    nlohmann::json property(const std::string& name) const override;

private:
    DataQtyList costs_;
    DataQtyList gains_;
    std::int64_t qty_ = 0;
    bool entered_ = false;
};

}  // namespace orvo
