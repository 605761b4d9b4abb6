/*
 * Holds the attendance period and restores it from its saved form. Starting and loading both end
 * in start, which overwrites every field, so nothing of an earlier period stays behind. The short
 * names toJSON writes are those reset reads, so they must change together.
 */
#include "log/AttendanceLog.h"

#include "log/LogJson.h"

namespace orvo {

void AttendanceLog::start(std::string key, std::int64_t startTime, std::int64_t endTime, std::int64_t nextTime,
                          std::int64_t idx) {
    setKey(std::move(key));
    startTime_ = startTime;
    endTime_ = endTime;
    nextTime_ = nextTime;
    idx_ = idx;
}

void AttendanceLog::reset(const nlohmann::json& saved) {
    // A missing index must read as -1, since the usual default 0 would count as a reward taken.
    start(LogJson::readText(saved, "k"), LogJson::readInteger(saved, "s"), LogJson::readInteger(saved, "e"),
          LogJson::readInteger(saved, "n"), LogJson::readInteger(saved, "i", -1));
}

nlohmann::json AttendanceLog::toJSON() const {
    return {{"k", key()}, {"s", startTime_}, {"e", endTime_}, {"n", nextTime_}, {"i", idx_}};
}

std::shared_ptr<AttendanceLog> AttendanceLog::create(const nlohmann::json& saved) {
    auto log = std::make_shared<AttendanceLog>();
    log->reset(saved);
    return log;
}

}  // namespace orvo
