#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace orvo {

// The visits of the travelling salesman, who offers a rewarded video. Only "l" and "e" are saved;
// the rest describes this run.
class VungleAdLog {
public:
    std::int64_t lastTime = 0;  // earliest time of the next visit
    std::int64_t entering = 0;  // 1 while the salesman is on the farm
    bool entered = false;       // his view is on the map in this run
    std::int64_t viewCount = 0;
    std::int64_t rewardCount = 0;

    bool isEnterAva(std::int64_t t) const { return entering == 0 && lastTime < t; }
    bool isRewardAva() const { return viewCount > rewardCount; }

    void reset(const nlohmann::json& saved);
    nlohmann::json toJSON() const { return {{"l", lastTime}, {"e", entering}}; }
};

}  // namespace orvo
