#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/TimeLog.h"

namespace orvo {

// One ginseng field: each growth runs an hour and adds to the root's years when kept growing.
class GinsengLog : public TimeLog {
public:
    static constexpr std::int64_t GROWTH_SECONDS = 3600;

    explicit GinsengLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                        std::int64_t age = 0);

    static std::shared_ptr<GinsengLog> make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                            std::int64_t age);
    static std::shared_ptr<GinsengLog> create(const std::string& key, const nlohmann::json& value);

    std::int64_t age() const { return age_; }
    void setAge(std::int64_t age) { age_ = age; }

    nlohmann::json toJSON() const override;

private:
    std::int64_t age_ = 0;
};

}  // namespace orvo
