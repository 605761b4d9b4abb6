/*
 * Builds a station from its row and writes it back. The train's asset name stays optional, so
 * having no name remains distinct from an empty one; create leaves upgrades and shoppings empty.
 */
#include "data/block/Station.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Station> Station::create(const nlohmann::json& row) {
    auto record = std::make_shared<Station>();
    record->readBlockRow(row, 1);
    record->duration_ = RowValue::toInt(row, "duration");
    record->delay_ = RowValue::toInt(row, "delay");
    record->trainAssetName_ = RowValue::toText(row, "trainAssetName");
    return record;
}

nlohmann::json Station::toJSON() const {
    nlohmann::json json = Block::toJSON();
    json["trainAssetName"] = textToJSON(trainAssetName_);
    json["delay"] = delay_;
    json["duration"] = duration_;
    return json;
}

}  // namespace orvo
