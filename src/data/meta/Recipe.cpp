/*
 * Reads factory recipes and resolves their factory and product through the registry. The product
 * is named by cID and mID together: data finds it as a plain record, item narrows that to goods,
 * and icon builds on item. The ingredient costs are neither filled by create nor written by
 * toJSON.
 */
#include "data/meta/Recipe.h"

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/RowValue.h"
#include "data/block/Factory.h"
#include "data/item/Item.h"
#include "data/meta/Icon.h"

namespace orvo {

std::shared_ptr<Recipe> Recipe::create(const nlohmann::json& row) {
    auto record = std::make_shared<Recipe>();
    record->readBaseRow(row);
    record->lv_ = RowValue::toInt(row, "lv");
    record->iconID_ = RowValue::toInt(row, "iconID");
    record->factoryID_ = RowValue::toInt(row, "factoryID");
    record->cID_ = RowValue::toInt(row, "cID");
    record->mID_ = RowValue::toInt(row, "mID");
    record->qty_ = RowValue::toInt(row, "qty");
    record->duration_ = RowValue::toInt(row, "duration");
    record->xp_ = RowValue::toInt(row, "xp");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

std::shared_ptr<Factory> Recipe::factory() const { return DataManager::current().getData<Factory>(factoryID_); }

DataPtr Recipe::data() const { return DataManager::current().getDataByKey(dataKey()); }

// The cast gives nullptr both for a key that finds no record and for a product of another kind, so
// callers must check the result.
std::shared_ptr<Item> Recipe::item() const { return std::dynamic_pointer_cast<Item>(data()); }

std::shared_ptr<Icon> Recipe::icon() const {
    auto product = item();
    return product ? product->icon() : nullptr;
}

IDataQtyPtr Recipe::gain() const {
    // The quantity is taken at the first call. A later setQty changes qty() but does not rebuild
    // this object, so set the quantity before asking for the gain.
    if (!gain_) gain_ = DataQty::make(dataKey(), qty_);
    return gain_;
}

nlohmann::json Recipe::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["lv"] = lv_;
    json["iconID"] = iconID_;
    json["factoryID"] = factoryID_;
    json["cID"] = cID_;
    json["mID"] = mID_;
    json["qty"] = qty_;
    json["duration"] = duration_;
    json["xp"] = xp_;
    json["seq"] = seq_;
    return json;
}

}  // namespace orvo
