/*
 * Builds an animal from its definition row and answers what it yields and eats. The row supplies
 * the block part and three numbers; gains and costs are filled separately, and until then gain and
 * cost fall back to experience quantities.
 */
#include "data/block/Animal.h"

#include "data/DataQty.h"
#include "data/RowValue.h"
#include "data/item/Param.h"
#include "data/item/Product.h"

namespace orvo {

std::shared_ptr<Animal> Animal::create(const nlohmann::json& row) {
    auto record = std::make_shared<Animal>();
    // Passing 0 makes isOccupying false, whatever lv the row holds.
    record->readBlockRow(row, 0);
    record->duration_ = RowValue::toInt(row, "duration");
    record->regenQty_ = RowValue::toInt(row, "regenQty");
    record->capa_ = RowValue::toInt(row, "capa");
    return record;
}

IDataQtyPtr Animal::gain() const {
    // The fallback is made anew on each call and never joins the list, so changing it leaves gains
    // untouched.
    if (!harvest_.list().empty()) return harvest_.list().front();
    return DataQty::make(Param::XP_KEY, 1);
}

IDataQtyPtr Animal::cost() const {
    if (!costs_.empty()) return costs_.front();
    return DataQty::make(Param::XP_KEY, -1);
}

IDataQtyPtr Animal::productGain() const { return harvest_.yield(); }

IDataQtyPtr Animal::xpGain() const { return harvest_.xp(); }

nlohmann::json Animal::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["duration"] = duration_;
    json["regenQty"] = regenQty_;
    json["capa"] = capa_;
    return json;
}

}  // namespace orvo
