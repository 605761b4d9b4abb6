/*
 * Reads co-op jobs and resolves their building and text by id at each call, so the answers follow
 * the tables loaded at that moment. Gains, costs and lucky gains start empty, because the row
 * holds none of them.
 */
#include "data/meta/CoopAction.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Coop.h"
#include "data/meta/ALocalString.h"

namespace orvo {

std::shared_ptr<CoopAction> CoopAction::create(const nlohmann::json& row) {
    auto record = std::make_shared<CoopAction>();
    record->readBaseRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->coopID_ = RowValue::toInt(row, "coopID");
    record->lv_ = RowValue::toInt(row, "lv");
    record->duration_ = RowValue::toInt(row, "duration");
    record->maxNpcNum_ = RowValue::toInt(row, "maxNpcNum");
    record->maxPetNum_ = RowValue::toInt(row, "maxPetNum");
    return record;
}

std::shared_ptr<Coop> CoopAction::coop() const { return DataManager::current().getData<Coop>(coopID_); }

std::shared_ptr<ALocalString> CoopAction::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

// Writes the same keys that create reads, on top of the base ones; gains, costs and lucky gains
// are left out.
nlohmann::json CoopAction::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["stringID"] = stringID_;
    json["coopID"] = coopID_;
    json["duration"] = duration_;
    json["maxNpcNum"] = maxNpcNum_;
    json["maxPetNum"] = maxPetNum_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
