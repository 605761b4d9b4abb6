#pragma once

#include "data/IDataQty.h"

namespace orvo {

// An owner of gains (positive quantities). The loader appends to the live list.
class IHasGains {
public:
    virtual ~IHasGains() = default;
    virtual DataQtyList& gains() = 0;
};

}  // namespace orvo
