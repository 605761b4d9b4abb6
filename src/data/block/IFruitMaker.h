#pragma once

#include "data/IDataQty.h"

namespace orvo {

// What the farm map needs of the definitions behind crops and fruit trees: how long they grow and
// what a harvest yields.
class IFruitMaker {
public:
    virtual ~IFruitMaker() = default;
    virtual int duration() const = 0;
    virtual DataQtyList& gains() = 0;
};

}  // namespace orvo
