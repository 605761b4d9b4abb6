#pragma once

#include "data/Data.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class SettingKV;

// One named group of key/value rows; code finds a group by its className.
class Setting : public Data {
public:
    static std::shared_ptr<Setting> create(const nlohmann::json& row);

    // "" for a row without one or with the text "null".
    const std::string& className() const { return className_; }
    std::vector<std::shared_ptr<SettingKV>>& settingKVs() { return settingKVs_; }
    // The group as an object: each row's val under its name, later rows winning; refreshed at
    // every call.
    const nlohmann::json& getObject();
    nlohmann::json toJSON() const override;

    // The first setting, in table order, of that group name.
    static std::shared_ptr<Setting> getSetting(const std::string& className);
    // The group's object; null when there is no settings table or no such group.
    static nlohmann::json getObject(const std::string& className);
    // As getObject, but a missing group reads as an empty one.
    static nlohmann::json getGroup(const std::string& className);
    // The group's values in row order (the object form orders its keys by text), as the loading
    // screen's tips need them; empty for a missing group.
    static std::vector<nlohmann::json> getValues(const std::string& className);

private:
    std::string className_;
    std::vector<std::shared_ptr<SettingKV>> settingKVs_;
    nlohmann::json object_ = nlohmann::json::object();
};

}  // namespace orvo
