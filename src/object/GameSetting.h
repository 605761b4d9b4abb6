#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace orvo {

// The player's language and volumes, stored under the local-store key "setting" (not in the saved
// game, so they stay with the device).
class GameSetting {
public:
    std::string lang = "en";  // "ko", "en" or "ja"
    double bgmVolume = 1.0;
    double effectVolume = 1.0;

    // Both replace any language but the three by "en".
    static GameSetting makeDefault(const std::string& language);
    static GameSetting create(const nlohmann::json& saved);
    static std::string supportedLanguage(const std::string& language);

    nlohmann::json toJSON() const;
};

}  // namespace orvo
