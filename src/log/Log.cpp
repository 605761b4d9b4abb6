/*
 * Supplies the key, the game clock and the defaults for records that override nothing. An override
 * of property must pass unknown names on to this one for "key" to stay searchable.
 */
#include "log/Log.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"

namespace orvo {

Log::Log(std::string key) : key_(std::move(key)) {}

std::int64_t Log::currentTime() const { return SuperManager::ticker().currentTime(); }

nlohmann::json Log::toJSON() const { return nullptr; }

nlohmann::json Log::property(const std::string& name) const {
    if (name == "key") return key_;
    return nullptr;
}

}  // namespace orvo
