/*
 * Reads a friendship from JSON and writes it back by adding the friend's id to what
 * ParseLog::toJSON returns; the object id is handed to the base class.
 */
#include "log/Friend.h"

#include "log/LogJson.h"

namespace orvo {

Friend::Friend(std::string objectId, std::string friendID)
    : ParseLog(std::move(objectId)), friendID_(std::move(friendID)) {}

std::shared_ptr<Friend> Friend::create(const nlohmann::json& value) {
    return std::make_shared<Friend>(LogJson::readText(value, "objectId"), LogJson::readText(value, "friendID"));
}

nlohmann::json Friend::toJSON() const {
    auto json = ParseLog::toJSON();
    json["friendID"] = friendID_;
    return json;
}

}  // namespace orvo
