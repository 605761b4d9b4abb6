#pragma once

#include "data/Data.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// A signed quantity of one record: a negative qty takes that many from the player (a cost), a
// positive one gives them (a gain); applying either is the same signed addition.
class IDataQty {
public:
    virtual ~IDataQty() = default;
    // The counted record; nullptr when the key names no record.
    virtual DataPtr data() const = 0;
    virtual const std::string& key() const = 0;
    virtual int qty() const = 0;
    virtual void setQty(int qty) = 0;
    // An order number for display.
    virtual int seq() const = 0;
    virtual nlohmann::json toJSON() const = 0;
};

using IDataQtyPtr = std::shared_ptr<IDataQty>;
using DataQtyList = std::vector<IDataQtyPtr>;

}  // namespace orvo
