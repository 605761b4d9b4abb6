#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "log/TimeLog.h"

namespace orvo {

class TruckGuest;

// One truck customer with its current order. Its start is when it can be chosen again.
class TruckGuestLog : public TimeLog, public IHasGains, public IHasCosts {
public:
    static constexpr int MAX_ORDER_NUM = 2;
    static constexpr double ORDER_RATIO = 2.0;
    static constexpr int MISSING_SEQ = 9999;

    explicit TruckGuestLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0);

    static std::shared_ptr<TruckGuestLog> makeNew(const TruckGuest& truckGuest, std::int64_t ct);
    // Gains are sorted by key, descending as text.
    static std::shared_ptr<TruckGuestLog> create(const std::string& key, const nlohmann::json& value);

    bool isAva(std::int64_t ct) const { return startTime() < ct; }
    // One more delivery; the customer is away until ct and comes back with a new order.
    void send(std::int64_t ct, std::int64_t duration = 0);
    // A new order within a budget of half to all of the customer's.
    void refreshOrders();

    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }
    std::int64_t qty() const { return qty_; }
    void setQty(std::int64_t qty) { qty_ = qty; }
    std::shared_ptr<TruckGuest> truckGuest() const;
    int truckGuestSeq() const;

    nlohmann::json toJSON() const override;

private:
    DataQtyList costs_;
    DataQtyList gains_;
    std::int64_t qty_ = 0;
};

using TruckGuestLogPtr = std::shared_ptr<TruckGuestLog>;

}  // namespace orvo
