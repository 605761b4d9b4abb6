#pragma once

#include <memory>
#include <vector>

namespace orvo {

class Upgrade;
using UpgradeList = std::vector<std::shared_ptr<Upgrade>>;

// An owner of upgrade steps: a garage, a house, a factory, a co-op or a station.
class IHasUpgrades {
public:
    virtual ~IHasUpgrades() = default;
    virtual UpgradeList& upgrades() = 0;
};

}  // namespace orvo
