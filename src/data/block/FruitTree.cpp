#include "data/block/FruitTree.h"

#include "data/RowValue.h"
#include "data/block/ClassLuckyGains.h"
#include "data/block/GainLookup.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"

namespace orvo {

std::shared_ptr<FruitTree> FruitTree::create(const nlohmann::json& row) {
    auto record = std::make_shared<FruitTree>();
    record->readBlockRowCarryingLv(row);
    record->duration_ = RowValue::toInt(row, "duration");
    record->capa_ = RowValue::toInt(row, "capa");
    return record;
}

void FruitTree::setGains(DataQtyList gains) {
    gains_ = std::move(gains);
    fruitGain_.reset();
    xpGain_.reset();
}

void FruitTree::findHarvestGains() const { GainLookup::findLast<Fruit, Param>(gains_, fruitGain_, xpGain_); }

IDataQtyPtr FruitTree::fruitGain() const {
    if (!fruitGain_) findHarvestGains();
    return fruitGain_;
}

IDataQtyPtr FruitTree::xpGain() const {
    if (!xpGain_) findHarvestGains();
    return xpGain_;
}

const LuckyGainList& FruitTree::luckyGains() {
    static ClassLuckyGains shared(typeid(FruitTree));
    return shared.get();
}

nlohmann::json FruitTree::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["capa"] = capa_;
    return json;
}

}  // namespace orvo
