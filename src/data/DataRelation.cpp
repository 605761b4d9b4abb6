/*
 * Moves relation rows between JSON and two id pairs, owner and target. The target is looked up by
 * key at each call, so data() and icon() follow a later setTarget and answer nullptr while the key
 * names no record.
 */
#include "data/DataRelation.h"

#include "data/DataManager.h"
#include "data/RowValue.h"

namespace orvo {

void DataRelation::setOwner(int ocID, int omID) {
    ocID_ = ocID;
    omID_ = omID;
}

void DataRelation::setTarget(int cID, int mID) {
    cID_ = cID;
    mID_ = mID;
}

DataPtr DataRelation::data() const { return DataManager::current().getDataByKey(dataKey()); }

std::shared_ptr<Icon> DataRelation::icon() const {
    // The cast crosses from Data to IHasIcon and also gives nullptr for a null target.
    auto hasIcon = std::dynamic_pointer_cast<IHasIcon>(data());
    return hasIcon ? hasIcon->icon() : nullptr;
}

nlohmann::json DataRelation::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["ocID"] = ocID_;
    row["omID"] = omID_;
    row["cID"] = cID_;
    row["mID"] = mID_;
    return row;
}

void DataRelation::readRelationRow(const nlohmann::json& row) {
    readBaseRow(row);
    ocID_ = RowValue::toInt(row, "ocID");
    omID_ = RowValue::toInt(row, "omID");
    cID_ = RowValue::toInt(row, "cID");
    mID_ = RowValue::toInt(row, "mID");
}

}  // namespace orvo
