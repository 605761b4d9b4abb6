/*
 * Builds a ginseng bed from a table row and writes it back; Block handles the shared fields, so
 * only duration is read and written here.
 */
#include "data/block/GinsengField.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<GinsengField> GinsengField::create(const nlohmann::json& row) {
    auto record = std::make_shared<GinsengField>();
    record->readBlockRowCarryingLv(row);
    record->duration_ = RowValue::toInt(row, "duration");
    return record;
}

nlohmann::json GinsengField::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    return json;
}

}  // namespace orvo
