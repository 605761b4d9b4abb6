#pragma once

#include "data/IDataQty.h"

namespace orvo {

// An owner of costs (negative quantities). The loader appends to the live list.
class IHasCosts {
public:
    virtual ~IHasCosts() = default;
    virtual DataQtyList& costs() = 0;
};

}  // namespace orvo
