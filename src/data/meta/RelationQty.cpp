/*
 * Reads the amount and the order of a relation row in separate steps and writes both back.
 */
#include "data/meta/RelationQty.h"

#include <cstdlib>

#include "data/RowValue.h"

namespace orvo {

long long RelationQty::readRelationAmount(const nlohmann::json& row) {
    readRelationRow(row);
    // The amount is returned, not stored in qty_: -5 gives 5. Widening comes first because the
    // lowest int has no positive counterpart in int.
    return std::llabs(static_cast<long long>(RowValue::toInt(row, "qty")));
}

void RelationQty::readSeq(const nlohmann::json& row) { seq_ = RowValue::toInt(row, "seq"); }

nlohmann::json RelationQty::toJSON() const {
    nlohmann::json row = DataRelation::toJSON();
    row["qty"] = qty_;
    row["seq"] = seq_;
    return row;
}

}  // namespace orvo
