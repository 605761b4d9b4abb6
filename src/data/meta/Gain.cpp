#include "data/meta/Gain.h"

#include "data/RowValue.h"

#include <climits>
#include <cstdlib>

namespace orvo {

std::shared_ptr<Gain> Gain::create(const nlohmann::json& row) {
    auto gain = std::make_shared<Gain>();
    gain->readGainRow(row);
    gain->seq_ = RowValue::toInt(row, "seq");
    return gain;
}

void Gain::readGainRow(const nlohmann::json& row) {
    readRelationRow(row);
    // The most negative int has no positive counterpart; it counts as the greatest gain.
    long long amount = std::llabs(static_cast<long long>(RowValue::toInt(row, "qty")));
    qty_ = static_cast<int>(amount > INT_MAX ? INT_MAX : amount);
}

nlohmann::json Gain::toJSON() const {
    nlohmann::json row = DataRelation::toJSON();
    row["qty"] = qty_;
    row["seq"] = seq_;
    return row;
}

}  // namespace orvo
