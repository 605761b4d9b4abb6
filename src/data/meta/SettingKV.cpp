/*
 * Reads one key/value row of a settings group and writes it back, keeping val as raw JSON so that
 * its type survives the trip.
 */
#include "data/meta/SettingKV.h"

#include "data/RowValue.h"

namespace orvo {

std::shared_ptr<SettingKV> SettingKV::create(const nlohmann::json& row) {
    auto kv = std::make_shared<SettingKV>();
    kv->readBaseRow(row);
    kv->settingID_ = RowValue::toInt(row, "settingID");
    kv->val_ = RowValue::raw(row, "val");
    return kv;
}

std::string SettingKV::showingName() const {
    // dump would put quotes around a text, so the text "5" under the name a is read out directly
    // and gives a:5.
    return name() + ":" + (val_.is_string() ? val_.get<std::string>() : val_.dump());
}

nlohmann::json SettingKV::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["settingID"] = settingID_;
    row["val"] = val_;
    return row;
}

}  // namespace orvo
