/*
 * Builds a campaign from its table row and writes it back under the same field names; the gains
 * are not part of the row, since DataManager::linkGains adds them after loading.
 */
#include "data/Attendance.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Attendance> Attendance::create(const nlohmann::json& row) {
    auto record = std::make_shared<Attendance>();
    record->readBaseRow(row);
    record->startTime_ = RowValue::toInt(row, "startTime");
    record->endTime_ = RowValue::toInt(row, "endTime");
    record->gapHour_ = RowValue::toInt(row, "gapHour");
    return record;
}

nlohmann::json Attendance::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["startTime"] = startTime_;
    json["endTime"] = endTime_;
    json["gapHour"] = gapHour_;
    return json;
}

}  // namespace orvo
