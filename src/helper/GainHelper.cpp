/*
 * Rolls the lucky gains independently of each other, so one call may grant none, one or several.
 */
#include "helper/GainHelper.h"

#include "data/DataQty.h"
#include "data/meta/LuckyGain.h"
#include "helper/RandomGenerator.h"

namespace orvo {

DataQtyList GainHelper::getLuckyGains(int lv, const LuckyGainList& luckyGains) {
    DataQtyList granted;
    for (const auto& luckyGain : luckyGains) {
        if (luckyGain->lv() > lv) continue;
        // The comparison is strict, so a prob of 0 fails even on a draw of 0.
        if (luckyGain->prob() > RandomGenerator::current().random()) {
            granted.push_back(DataQty::make(luckyGain->dataKey(), luckyGain->qty()));
        }
    }
    return granted;
}

}  // namespace orvo
