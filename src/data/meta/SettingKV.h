#pragma once

#include "data/Data.h"

#include <memory>

namespace orvo {

// One key/value row of a settings group; the key is the row's name.
class SettingKV : public Data {
public:
    static std::shared_ptr<SettingKV> create(const nlohmann::json& row);

    int settingID() const { return settingID_; }
    // Kept exactly as it arrives (text in the game's data); each consumer converts it.
    const nlohmann::json& val() const { return val_; }
    std::string showingName() const override;
    nlohmann::json toJSON() const override;

private:
    int settingID_ = 0;
    nlohmann::json val_;
};

}  // namespace orvo
