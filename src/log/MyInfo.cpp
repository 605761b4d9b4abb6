/*
 * Restores three values of the local player from a saved object and writes them back under the
 * same keys, so a save without one of them leaves the present value standing.
 */
#include "log/MyInfo.h"

#include "log/LogJson.h"
#include "log/LogKey.h"

namespace orvo {

MyInfo::MyInfo() : Log(KEY) {}

void MyInfo::reset(const nlohmann::json& saved) {
    if (!saved.is_object()) return;
    logCount_ = LogJson::readInteger(saved, LogKey::LOG_COUNT, logCount_);
    shopLv_ = LogJson::readInteger(saved, "shopLv", shopLv_);
    if (LogJson::has(saved, "tutorialKey")) {
        // toJSON writes null for a key that is not set, so null must become an empty optional here
        // and not a text.
        const auto& key = saved.at("tutorialKey");
        tutorialKey_ = key.is_null() ? std::nullopt : std::optional<std::string>(LogJson::toText(key));
    }
}

nlohmann::json MyInfo::toJSON() const {
    return {{LogKey::LOG_COUNT, logCount_},
            {"shopLv", shopLv_},
            {"tutorialKey", tutorialKey_ ? nlohmann::json(*tutorialKey_) : nlohmann::json(nullptr)}};
}

}  // namespace orvo
