#pragma once

#include "data/IDataQty.h"

namespace orvo {

// A record that carries an order: what is asked (negative quantities) and what filling it pays.
class IHasOrderLogsAndGains {
public:
    virtual ~IHasOrderLogsAndGains() = default;
    virtual DataQtyList& costs() = 0;
    virtual DataQtyList& gains() = 0;
};

}  // namespace orvo
