/*
 * Builds settings from a language or from saved JSON and writes them back under the same three key
 * names, so create and toJSON must change together.
 */
#include "object/GameSetting.h"

#include "log/LogJson.h"

namespace orvo {

std::string GameSetting::supportedLanguage(const std::string& language) {
    // The match is exact, so "KO" and "ko-KR" both give "en", as does an empty text.
    return language == "ko" || language == "ja" || language == "en" ? language : "en";
}

GameSetting GameSetting::makeDefault(const std::string& language) {
    GameSetting setting;
    setting.lang = supportedLanguage(language);
    return setting;
}

GameSetting GameSetting::create(const nlohmann::json& saved) {
    GameSetting setting;
    setting.lang = supportedLanguage(LogJson::readText(saved, "lang"));
    setting.bgmVolume = LogJson::readReal(saved, "bgmVolume", 1.0);
    setting.effectVolume = LogJson::readReal(saved, "effectVolume", 1.0);
    return setting;
}

nlohmann::json GameSetting::toJSON() const {
    return {{"lang", lang}, {"bgmVolume", bgmVolume}, {"effectVolume", effectVolume}};
}

}  // namespace orvo
