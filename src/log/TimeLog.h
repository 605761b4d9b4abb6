#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// A record that runs for a time: fields, trees, animals, constructions, trucks, trains, guests,
// villager visits, co-op actions. Its state is decided afresh from start time, duration and the
// game clock at every question: not started (start time 0), running, or complete.
class TimeLog : public Log {
public:
    explicit TimeLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0);

    std::int64_t startTime() const { return startTime_; }
    void setStartTime(std::int64_t startTime) { startTime_ = startTime; }
    std::int64_t duration() const { return duration_; }
    void setDuration(std::int64_t duration) { duration_ = duration; }

    // Not started: start time 0 and duration 0.
    virtual void ready();
    // Complete from t on (callers pass the current time).
    virtual void skip(std::int64_t t);
    void start(std::int64_t startTime, std::int64_t duration);
    void startNow(std::int64_t duration);
    // The duration is replaced only by a given duration above 0.
    void startAt(std::int64_t startTime, std::int64_t duration = -1);

    std::int64_t calcLeftTime(std::int64_t t) const;
    std::int64_t elapsedTime() const;
    std::int64_t leftTime() const;
    // 1 when complete; else elapsed / duration held to 0..1; 0 without a duration.
    double elapsedTimeRatio() const;
    bool isComplete() const;
    bool isReady() const;

    // {"s": start time, "d": duration}; subclasses add their own members to the same object.
    nlohmann::json toJSON() const override;
    static std::shared_ptr<TimeLog> create(const std::string& key, const nlohmann::json& value);

protected:
    // Takes "s" and "d" of a saved form; a missing member gives 0.
    void readTime(const nlohmann::json& value);

private:
    std::int64_t startTime_ = 0;
    std::int64_t duration_ = 0;
};

}  // namespace orvo
