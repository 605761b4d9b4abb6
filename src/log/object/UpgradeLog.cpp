/*
 * Ties an object's key to the key of its upgrade and looks the definition up on each call, so only
 * the two keys are held.
 */
#include "log/object/UpgradeLog.h"

#include "data/DataManager.h"
#include "data/meta/Upgrade.h"
#include "log/LogJson.h"

namespace orvo {

UpgradeLog::UpgradeLog(std::string key, std::string upgradeKey)
    : Log(std::move(key)), upgradeKey_(std::move(upgradeKey)) {}

std::shared_ptr<UpgradeLog> UpgradeLog::create(const std::string& key, const nlohmann::json& value) {
    return std::make_shared<UpgradeLog>(key, LogJson::readText(value, "u"));
}

std::shared_ptr<Upgrade> UpgradeLog::upgrade() const {
    return DataManager::current().getDataByKeyAs<Upgrade>(upgradeKey_);
}

// The log's own key is not in the object; whoever saves it must keep that key and pass it to
// create.
nlohmann::json UpgradeLog::toJSON() const { return {{"u", upgradeKey_}}; }

}  // namespace orvo
