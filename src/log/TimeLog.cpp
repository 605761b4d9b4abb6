/*
 * Derives a timed record's state from its start time and duration against the current time, with
 * no stored state flag. A start time of 0 is reserved for not started, so a running record needs a
 * nonzero start.
 */
#include "log/TimeLog.h"

#include <algorithm>

#include "log/LogJson.h"

namespace orvo {

TimeLog::TimeLog(std::string key, std::int64_t startTime, std::int64_t duration)
    : Log(std::move(key)), startTime_(startTime), duration_(duration) {}

void TimeLog::ready() { start(0, 0); }

// With duration 0 nothing is left at t, so the record counts as complete from then on. A t of 0
// would mean not started instead.
void TimeLog::skip(std::int64_t t) { start(t, 0); }

void TimeLog::start(std::int64_t startTime, std::int64_t duration) {
    startTime_ = startTime;
    duration_ = duration;
}

void TimeLog::startNow(std::int64_t duration) { start(currentTime(), duration); }

void TimeLog::startAt(std::int64_t startTime, std::int64_t duration) {
    startTime_ = startTime;
    if (duration > 0) duration_ = duration;
}

std::int64_t TimeLog::calcLeftTime(std::int64_t t) const {
    // Goes negative once the end has passed: start 100 and duration 50 leave 30 at 120, 0 at 150
    // and -10 at 160.
    return LogJson::saturatingAdd(startTime_, duration_) - t;
}

std::int64_t TimeLog::elapsedTime() const { return currentTime() - startTime_; }

std::int64_t TimeLog::leftTime() const { return calcLeftTime(currentTime()); }

double TimeLog::elapsedTimeRatio() const {
    // Must come before the duration check, or a skipped record, whose duration is 0, would report
    // 0 instead of 1.
    if (isComplete()) return 1.0;
    if (duration_ <= 0) return 0.0;
    const double ratio = static_cast<double>(elapsedTime()) / static_cast<double>(duration_);
    // A start time still ahead makes the elapsed time negative, which is held at 0.
    return std::clamp(ratio, 0.0, 1.0);
}

bool TimeLog::isComplete() const { return startTime_ != 0 && leftTime() <= 0; }

bool TimeLog::isReady() const { return !isComplete() && startTime_ == 0; }

nlohmann::json TimeLog::toJSON() const { return {{"s", startTime_}, {"d", duration_}}; }

std::shared_ptr<TimeLog> TimeLog::create(const std::string& key, const nlohmann::json& value) {
    auto log = std::make_shared<TimeLog>(key);
    log->readTime(value);
    return log;
}

void TimeLog::readTime(const nlohmann::json& value) {
    startTime_ = LogJson::readInteger(value, "s");
    duration_ = LogJson::readInteger(value, "d");
}

}  // namespace orvo
