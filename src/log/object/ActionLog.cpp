/*
 * Reads and writes a timed action as start "s" and duration "t"; both directions must keep the
 * same keys.
 */
#include "log/object/ActionLog.h"

#include "log/LogJson.h"

namespace orvo {

std::shared_ptr<ActionLog> ActionLog::create(const std::string& key, const nlohmann::json& value) {
    return std::make_shared<ActionLog>(key, LogJson::readInteger(value, "s"), LogJson::readInteger(value, "t"));
}

nlohmann::json ActionLog::toJSON() const { return {{"s", startTime()}, {"t", duration()}}; }

}  // namespace orvo
