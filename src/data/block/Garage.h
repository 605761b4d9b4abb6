#pragma once

#include "data/IHasUpgrades.h"
#include "data/block/Block.h"

namespace orvo {

// A garage that keeps a delivery truck.
// Its row's lv is carried as the occupying value.
class Garage : public Block, public IHasUpgrades {
public:
    static constexpr const char* GARAGE_ASSET_PREFIX = "h_245";

    static std::shared_ptr<Garage> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    UpgradeList& upgrades() override { return upgrades_; }
    void setUpgrades(UpgradeList upgrades) { upgrades_ = std::move(upgrades); }
    // The first upgrade step; nullptr without any.
    std::shared_ptr<Upgrade> upgrade() const { return upgrades_.empty() ? nullptr : upgrades_.front(); }

private:
    UpgradeList upgrades_;
};

}  // namespace orvo
