#pragma once

#include <memory>
#include <vector>

namespace orvo {

class LuckyGain;
using LuckyGainList = std::vector<std::shared_ptr<LuckyGain>>;

// An owner of lucky gains: a Lucky row, a pet house or a co-op action.
class IHasLuckyGains {
public:
    virtual ~IHasLuckyGains() = default;
    virtual LuckyGainList& luckyGains() = 0;
};

}  // namespace orvo
