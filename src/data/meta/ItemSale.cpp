/*
 * Reads a shop offer from a table row and writes it back under the same keys. Both directions
 * leave the gains and costs out, so an offer fresh from create has two empty lists.
 */
#include "data/meta/ItemSale.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<ItemSale> ItemSale::create(const nlohmann::json& row) {
    auto record = std::make_shared<ItemSale>();
    record->readBaseRow(row);
    record->type_ = RowValue::toInt(row, "type");
    record->iconID_ = RowValue::toInt(row, "iconID");
    // A row that yields no text here gives "".
    record->detail_ = RowValue::toText(row, "detail").value_or("");
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

nlohmann::json ItemSale::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["type"] = type_;
    json["detail"] = detail_;
    json["stringID"] = stringID_;
    json["iconID"] = iconID_;
    json["seq"] = seq_;
    return json;
}

}  // namespace orvo
