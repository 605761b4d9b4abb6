/*
 * Restores a visit from its saved "v" member; a missing time or one that is no number reads as 0.
 */
#include "log/FriendLog.h"

#include "log/LogJson.h"

namespace orvo {

FriendLog::FriendLog(std::string key, std::int64_t visitTime) : Log(std::move(key)), visitTime_(visitTime) {}

std::shared_ptr<FriendLog> FriendLog::create(const std::string& key, const nlohmann::json& value) {
    return std::make_shared<FriendLog>(key, LogJson::readInteger(value, "v"));
}

}  // namespace orvo
