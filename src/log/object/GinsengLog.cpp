/*
 * Stores a timed record with an age beside it, and restores it from a save. The age is only
 * carried along here: it is set on construction, read and written under "a", and has no effect on
 * the timing.
 */
#include "log/object/GinsengLog.h"

#include "log/LogJson.h"

namespace orvo {

GinsengLog::GinsengLog(std::string key, std::int64_t startTime, std::int64_t duration, std::int64_t age)
    : TimeLog(std::move(key), startTime, duration), age_(age) {}

std::shared_ptr<GinsengLog> GinsengLog::make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                             std::int64_t age) {
    return std::make_shared<GinsengLog>(std::move(mapLogKey), startTime, duration, age);
}

std::shared_ptr<GinsengLog> GinsengLog::create(const std::string& key, const nlohmann::json& value) {
    // The zero times are placeholders until readTime takes the saved ones from the same object.
    auto log = std::make_shared<GinsengLog>(key, 0, 0, LogJson::readInteger(value, "a"));
    log->readTime(value);
    return log;
}

nlohmann::json GinsengLog::toJSON() const {
    auto json = TimeLog::toJSON();
    json["a"] = age_;
    return json;
}

}  // namespace orvo
