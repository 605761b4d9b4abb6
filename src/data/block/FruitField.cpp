/*
 * Builds a crop from its row, and answers its fruit and experience from the gains set later.
 */
#include "data/block/FruitField.h"

#include "data/RowValue.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"

namespace orvo {

std::shared_ptr<FruitField> FruitField::create(const nlohmann::json& row) {
    auto record = std::make_shared<FruitField>();
    // The occupying value is fixed at 1, so lv goes into its own field: a crop of lv 5 still
    // occupies.
    record->readBlockRow(row, 1);
    record->lv_ = RowValue::toInt(row, "lv");
    record->duration_ = RowValue::toInt(row, "duration");
    return record;
}

IDataQtyPtr FruitField::fruitGain() const { return harvest_.yield(); }

IDataQtyPtr FruitField::xpGain() const { return harvest_.xp(); }

nlohmann::json FruitField::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
