#pragma once

#include "data/DataQty.h"

#include <string>

namespace orvo {

// The price of finishing a timer at once.
class CostCalculator {
public:
    // One unit of itemKey for every whole minute left, plus one, as a negative quantity.
    static DataQtyPtr calcSkipCost(int leftTime, const std::string& itemKey);
};

}  // namespace orvo
