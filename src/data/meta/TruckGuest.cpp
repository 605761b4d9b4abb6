/*
 * Turns a truck customer's table row into a record and back into JSON, with "" standing in for
 * texts the row lacks. The wishes take no part in either: create leaves the list empty, to be
 * filled through shoppings(), and toJSON adds no entry for it.
 */
#include "data/meta/TruckGuest.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<TruckGuest> TruckGuest::create(const nlohmann::json& row) {
    auto record = std::make_shared<TruckGuest>();
    record->readBaseRow(row);
    record->assetName_ = RowValue::toText(row, "assetName").value_or("");
    record->seq_ = RowValue::toInt(row, "seq");
    record->mapPresetKey_ = RowValue::toText(row, "mapPresetKey").value_or("");
    record->lv_ = RowValue::toInt(row, "lv");
    record->budget_ = RowValue::toInt(row, "budget");
    return record;
}

nlohmann::json TruckGuest::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["mapPresetKey"] = mapPresetKey_;
    json["assetName"] = assetName_;
    json["seq"] = seq_;
    json["lv"] = lv_;
    json["budget"] = budget_;
    return json;
}

}  // namespace orvo
