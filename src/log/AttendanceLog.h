#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// The current daily-attendance period: a reward is due while endTime is after the present and
// nextTime, the earliest time of the next reward, has come (a record restarted now offers its first
// reward at once). The key names the attendance definition of the period.
class AttendanceLog : public Log {
public:
    AttendanceLog() = default;

    std::int64_t startTime() const { return startTime_; }
    std::int64_t endTime() const { return endTime_; }
    std::int64_t nextTime() const { return nextTime_; }
    void setNextTime(std::int64_t nextTime) { nextTime_ = nextTime; }
    // Index of the last reward taken; -1 for none.
    std::int64_t idx() const { return idx_; }
    void setIdx(std::int64_t idx) { idx_ = idx; }

    // Sets all five (a new period begins with index -1).
    void start(std::string key, std::int64_t startTime, std::int64_t endTime, std::int64_t nextTime,
               std::int64_t idx);
    void reset(const nlohmann::json& saved);
    nlohmann::json toJSON() const override;
    static std::shared_ptr<AttendanceLog> create(const nlohmann::json& saved);

private:
    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
    std::int64_t nextTime_ = 0;
    std::int64_t idx_ = -1;
};

using AttendanceLogPtr = std::shared_ptr<AttendanceLog>;

}  // namespace orvo
