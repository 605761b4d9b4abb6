/*
 * Builds a settings group from its table row and answers lookups of groups by className. The
 * static readers all go through getSetting, which scans the settings of the current data manager,
 * and then read the rows in settingKVs. create leaves that list empty; it is filled through the
 * reference settingKVs() gives out.
 */
#include "data/meta/Setting.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/SettingKV.h"

namespace orvo {

std::shared_ptr<Setting> Setting::create(const nlohmann::json& row) {
    auto setting = std::make_shared<Setting>();
    setting->readBaseRow(row);
    std::string className = RowValue::toText(row, "className").value_or("");
    setting->className_ = className == "null" ? "" : className;
    return setting;
}

const nlohmann::json& Setting::getObject() {
    for (const auto& kv : settingKVs_) object_[kv->name()] = kv->val();
    // The reference is to the member itself, so a later call also changes what a caller still
    // holds.
    return object_;
}

nlohmann::json Setting::toJSON() const {
    nlohmann::json row = Data::toJSON();
    row["className"] = className_;
    return row;
}

std::shared_ptr<Setting> Setting::getSetting(const std::string& className) {
    for (const auto& setting : DataManager::current().getAllDataAs<Setting>()) {
        if (setting->className() == className) return setting;
    }
    return nullptr;
}

nlohmann::json Setting::getObject(const std::string& className) {
    auto setting = getSetting(className);
    // The two branches have different types, so the result is a copy that later refreshes of the
    // group leave alone.
    return setting ? setting->getObject() : nlohmann::json(nullptr);
}

nlohmann::json Setting::getGroup(const std::string& className) {
    nlohmann::json object = getObject(className);
    // Turns the null of a missing group into {}, so callers can look up keys without checking
    // first.
    return object.is_object() ? object : nlohmann::json::object();
}

std::vector<nlohmann::json> Setting::getValues(const std::string& className) {
    std::vector<nlohmann::json> values;
    if (auto setting = getSetting(className)) {
        for (const auto& kv : setting->settingKVs()) values.push_back(kv->val());
    }
    return values;
}

}  // namespace orvo
