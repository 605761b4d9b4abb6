/*
 * Adds a level and a chance to what Gain reads and writes.
 */
#include "data/meta/LuckyGain.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<LuckyGain> LuckyGain::create(const nlohmann::json& row) {
    auto luckyGain = std::make_shared<LuckyGain>();
    luckyGain->readGainRow(row);
    luckyGain->lv_ = RowValue::toInt(row, "lv");
    // Read as a real number, because a chance such as 0.25 would lose its fraction as an integer.
    luckyGain->prob_ = RowValue::toReal(row, "prob");
    return luckyGain;
}

nlohmann::json LuckyGain::toJSON() const {
    nlohmann::json row = Gain::toJSON();
    row["prob"] = prob_;
    row["lv"] = lv_;
    return row;
}

}  // namespace orvo
