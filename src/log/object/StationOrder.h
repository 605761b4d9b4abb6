#pragma once

#include <cstdint>
#include <memory>

#include "data/DataQty.h"
#include "data/IDataQty.h"

namespace orvo {

// One of the station's six orders: one item asked for, and the experience and coin it pays.
class StationOrder {
public:
    StationOrder() = default;

    // A saved order without "c" has no cost.
    static std::shared_ptr<StationOrder> create(const nlohmann::json& value);

    // Replaces cost and gains and opens the order again.
    void start(DataQtyPtr cost, DataQtyList gains);
    void complete() { complete_ = 1; }
    bool isComplete() const { return complete_ == 1; }

    const DataQtyPtr& cost() const { return cost_; }
    const DataQtyList& gains() const { return gains_; }
    IDataQtyPtr xpGain() const;
    IDataQtyPtr coinGain() const;
    std::int64_t xp() const;
    std::int64_t coin() const;

    nlohmann::json toJSON() const;

private:
    IDataQtyPtr gainOf(const char* key) const;

    DataQtyPtr cost_;
    DataQtyList gains_;
    int complete_ = 0;
};

using StationOrderPtr = std::shared_ptr<StationOrder>;

}  // namespace orvo
