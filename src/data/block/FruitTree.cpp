/*
 * Builds a fruit tree from its row, picks its fruit and experience out of the gains set later, and
 * serves the class-wide lucky gains.
 */
#include "data/block/FruitTree.h"

#include "data/RowValue.h"
#include "data/block/ClassLuckyGains.h"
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

IDataQtyPtr FruitTree::fruitGain() const { return harvest_.yield(); }

IDataQtyPtr FruitTree::xpGain() const { return harvest_.xp(); }

const LuckyGainList& FruitTree::luckyGains() {
    // Created on the first call and shared by all trees, so the table is not searched per tree.
    static ClassLuckyGains shared(typeid(FruitTree));
    return shared.get();
}

nlohmann::json FruitTree::toJSON() const {
    // The "lv" key already comes from the block part, which carries it.
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["capa"] = capa_;
    return json;
}

}  // namespace orvo
