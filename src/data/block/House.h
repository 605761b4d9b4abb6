#pragma once

#include "data/IHasUpgrades.h"
#include "data/block/Block.h"

namespace orvo {

// A house. A few houses are well known by key: what a tap on each opens is the farm map's business.
// Its row's lv is carried as the occupying value.
class House : public Block, public IHasUpgrades {
public:
    static constexpr const char* HOME = "13_1";
    static constexpr const char* SILO = "13_13";
    static constexpr const char* MARKET = "13_22";
    static constexpr const char* SHOP = "13_26";
    static constexpr const char* POST_BOX = "13_27";
    static constexpr const char* GACHA = "13_34";
    static constexpr const char* HOME_ASSET_PREFIX = "house_1";
    static constexpr const char* SILO_ASSET_PREFIX = "h_244";
    static constexpr const char* SHOP_ASSET_PREFIX = "ho_26";

    static std::shared_ptr<House> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    UpgradeList& upgrades() override { return upgrades_; }
    void setUpgrades(UpgradeList upgrades) { upgrades_ = std::move(upgrades); }
    // The first upgrade step; nullptr without any.
    std::shared_ptr<Upgrade> upgrade() const { return upgrades_.empty() ? nullptr : upgrades_.front(); }

private:
    UpgradeList upgrades_;
};

}  // namespace orvo
