/*
 * Reads one upgrade step from its row, finds the block it belongs to on demand and writes the
 * row's fields back. Costs and gains start empty, are filled through their references and get no
 * entry from toJSON.
 */
#include "data/meta/Upgrade.h"

#include "data/DataManager.h"
#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<Upgrade> Upgrade::create(const nlohmann::json& row) {
    auto record = std::make_shared<Upgrade>();
    record->readBaseRow(row);
    std::string name = RowValue::toText(row, "name").value_or("");
    // Comes after readBaseRow so that the placeholder has the last word; a missing and an empty
    // name both end up as "no name".
    record->setName(name.empty() ? "no name" : name);
    record->ocID_ = RowValue::toInt(row, "ocID");
    record->omID_ = RowValue::toInt(row, "omID");
    record->lv_ = RowValue::toInt(row, "lv");
    record->seq_ = RowValue::toInt(row, "seq");
    record->blockKey_ = RowValue::toText(row, "blockKey").value_or("");
    record->assetName_ = RowValue::toText(row, "assetName").value_or("");
    return record;
}

// Looked up at every call, so the answer follows the current data manager and no record is held.
DataPtr Upgrade::belongTo() const { return DataManager::current().getDataByKey(belongToKey()); }

nlohmann::json Upgrade::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["ocID"] = ocID_;
    json["omID"] = omID_;
    json["lv"] = lv_;
    json["seq"] = seq_;
    json["blockKey"] = blockKey_;
    json["assetName"] = assetName_;
    return json;
}

}  // namespace orvo
