#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// A visited farm (by player id) or villager (by key); the count of these is a quest goal.
class FriendLog : public Log {
public:
    explicit FriendLog(std::string key = {}, std::int64_t visitTime = 0);

    std::int64_t visitTime() const { return visitTime_; }
    void setVisitTime(std::int64_t visitTime) { visitTime_ = visitTime; }

    nlohmann::json toJSON() const override { return {{"v", visitTime_}}; }
    static std::shared_ptr<FriendLog> create(const std::string& key, const nlohmann::json& value);

private:
    std::int64_t visitTime_ = 0;
};

}  // namespace orvo
