#include "data/meta/Cost.h"

#include "data/RowValue.h"

#include <cstdlib>

namespace orvo {

std::shared_ptr<Cost> Cost::create(const nlohmann::json& row) {
    auto cost = std::make_shared<Cost>();
    cost->readRelationRow(row);
    long long amount = std::llabs(static_cast<long long>(RowValue::toInt(row, "qty")));
    cost->qty_ = static_cast<int>(-amount);
    cost->seq_ = RowValue::toInt(row, "seq");
    return cost;
}

nlohmann::json Cost::toJSON() const {
    nlohmann::json row = DataRelation::toJSON();
    row["qty"] = qty_;
    row["seq"] = seq_;
    return row;
}

}  // namespace orvo
