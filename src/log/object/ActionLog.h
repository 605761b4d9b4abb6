#pragma once

#include <memory>
#include <string>

#include "log/TimeLog.h"

namespace orvo {

// A villager's timed action as older saves held it: the duration was saved as "t".
class ActionLog : public TimeLog {
public:
    using TimeLog::TimeLog;

    static std::shared_ptr<ActionLog> create(const std::string& key, const nlohmann::json& value);

    nlohmann::json toJSON() const override;
};

}  // namespace orvo
