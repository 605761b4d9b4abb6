#include "data/block/FruitField.h"

#include "data/RowValue.h"
#include "data/block/GainLookup.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"

namespace orvo {

std::shared_ptr<FruitField> FruitField::create(const nlohmann::json& row) {
    auto record = std::make_shared<FruitField>();
    record->readBlockRow(row, 1);
    record->lv_ = RowValue::toInt(row, "lv");
    record->duration_ = RowValue::toInt(row, "duration");
    return record;
}

void FruitField::setGains(DataQtyList gains) {
    gains_ = std::move(gains);
    fruitGain_.reset();
    xpGain_.reset();
}

void FruitField::findHarvestGains() const { GainLookup::findLast<Fruit, Param>(gains_, fruitGain_, xpGain_); }

IDataQtyPtr FruitField::fruitGain() const {
    if (!fruitGain_) findHarvestGains();
    return fruitGain_;
}

IDataQtyPtr FruitField::xpGain() const {
    if (!xpGain_) findHarvestGains();
    return xpGain_;
}

nlohmann::json FruitField::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
