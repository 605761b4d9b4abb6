/*
 * Builds a crop or fruit from its row and writes it back with fromField.
 */
#include "data/item/Fruit.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Fruit> Fruit::create(const nlohmann::json& row) {
    auto record = std::make_shared<Fruit>();
    record->readItemRow(row);
    // readItemRow does not touch lv, xp or coin, so without this call they would be lost.
    record->readWorthRow(row);
    record->fromField_ = RowValue::toInt(row, "fromField");
    return record;
}

nlohmann::json Fruit::toJSON() const {
    nlohmann::json json = Item::toJSON();
    json["fromField"] = fromField_;
    return json;
}

}  // namespace orvo
