/*
 * Reads gacha machines and writes them back; prizes and costs start empty and appear in neither
 * direction.
 */
#include "data/meta/GachaMachine.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<GachaMachine> GachaMachine::create(const nlohmann::json& row) {
    auto record = std::make_shared<GachaMachine>();
    record->readBaseRow(row);
    // A missing detail is stored as an empty string.
    record->detail_ = RowValue::toText(row, "detail").value_or("");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

nlohmann::json GachaMachine::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["detail"] = detail_;
    json["seq"] = seq_;
    return json;
}

}  // namespace orvo
