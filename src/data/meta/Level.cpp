/*
 * Turns a level row into a record and back. The rewards take no part in either direction: create
 * leaves gains empty, and toJSON adds just the three numbers to the base fields.
 */
#include "data/meta/Level.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Level> Level::create(const nlohmann::json& row) {
    auto record = std::make_shared<Level>();
    record->readBaseRow(row);
    record->lv_ = RowValue::toInt(row, "lv");
    record->startXp_ = RowValue::toInt(row, "startXp");
    record->xpGap_ = RowValue::toInt(row, "xpGap");
    return record;
}

nlohmann::json Level::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["lv"] = lv_;
    json["startXp"] = startXp_;
    json["xpGap"] = xpGap_;
    return json;
}

}  // namespace orvo
