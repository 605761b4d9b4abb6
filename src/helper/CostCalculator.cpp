/*
 * Turns the seconds left on a timer into a cost entry.
 */
#include "helper/CostCalculator.h"

namespace orvo {

DataQtyPtr CostCalculator::calcSkipCost(int leftTime, const std::string& itemKey) {
    // 59 gives 1, 60 gives 2, and 0 still gives 1.
    int units = leftTime / 60 + 1;
    return DataQty::make(itemKey, -units);
}

}  // namespace orvo
