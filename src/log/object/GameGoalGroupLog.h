#pragma once

#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// The current step of one achievement group that the player has climbed but not finished.
class GameGoalGroupLog : public Log {
public:
    explicit GameGoalGroupLog(std::string key = {}, std::string gameGoalKey = {}, int rewarded = 0);

    static std::shared_ptr<GameGoalGroupLog> create(const std::string& key, const nlohmann::json& value);

    // The step to be reached and claimed next; "" when the save named none.
    const std::string& gameGoalKey() const { return gameGoalKey_; }
    void setGameGoalKey(std::string gameGoalKey) { gameGoalKey_ = std::move(gameGoalKey); }
    int rewarded() const { return rewarded_; }
    void setRewarded(int rewarded) { rewarded_ = rewarded; }

    // "r" is always written as 0: the saved games of every version hold it so.
    nlohmann::json toJSON() const override;

private:
    std::string gameGoalKey_;
    int rewarded_ = 0;
};

}  // namespace orvo
