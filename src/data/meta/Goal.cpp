/*
 * Holds the reading, writing and target look-up that the goal classes share.
 */
#include "data/meta/Goal.h"

#include "data/DataManager.h"
#include "data/RowValue.h"

namespace orvo {

void Goal::readGoalRow(const nlohmann::json& row) {
    // Reads the base fields first, so a derived class calls readGoalRow alone and then adds its
    // own keys.
    readBaseRow(row);
    logType_ = RowValue::toUnsigned(row, "logType");
    cID_ = RowValue::toInt(row, "cID");
    mID_ = RowValue::toInt(row, "mID");
    qty_ = RowValue::toInt(row, "qty");
    seq_ = RowValue::toInt(row, "seq");
}

DataPtr Goal::data() const { return DataManager::current().getDataByKey(dataKey()); }

nlohmann::json Goal::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["logType"] = logType_;
    json["cID"] = cID_;
    json["mID"] = mID_;
    json["qty"] = qty_;
    json["seq"] = seq_;
    return json;
}

}  // namespace orvo
