/*
 * Restores an achievement group's current step from a save and writes it back. The reward flag is
 * read on loading but not written from memory, so setRewarded lasts only as long as the record.
 */
#include "log/object/GameGoalGroupLog.h"

#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

GameGoalGroupLog::GameGoalGroupLog(std::string key, std::string gameGoalKey, int rewarded)
    : Log(std::move(key)), gameGoalKey_(std::move(gameGoalKey)), rewarded_(rewarded) {}

std::shared_ptr<GameGoalGroupLog> GameGoalGroupLog::create(const std::string& key, const nlohmann::json& value) {
    return std::make_shared<GameGoalGroupLog>(key, LogJson::readText(value, "g"), RecordJson::readInt(value, "r"));
}

nlohmann::json GameGoalGroupLog::toJSON() const { return {{"g", gameGoalKey_}, {"r", 0}}; }

}  // namespace orvo
