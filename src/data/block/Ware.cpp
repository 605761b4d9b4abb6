/*
 * Builds a ware building from its row and writes it back with its xp; create leaves costs and
 * gains empty.
 */
#include "data/block/Ware.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Ware> Ware::create(const nlohmann::json& row) {
    auto record = std::make_shared<Ware>();
    record->readBlockRowCarryingLv(row);
    record->xp_ = RowValue::toInt(row, "xp");
    return record;
}

nlohmann::json Ware::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["xp"] = xp_;
    return json;
}

}  // namespace orvo
