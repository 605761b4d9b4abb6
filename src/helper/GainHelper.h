#pragma once

#include "data/IDataQty.h"
#include "data/IHasLuckyGains.h"

namespace orvo {

// The lucky roll.
class GainHelper {
public:
    // For each entry at or below the player level, in list order, one fresh draw: when the entry's
    // prob is greater, a new positive DataQty of its target. Entries above the level draw nothing.
    static DataQtyList getLuckyGains(int lv, const LuckyGainList& luckyGains);
};

}  // namespace orvo
