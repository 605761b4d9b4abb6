#pragma once

#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/IHasUpgrades.h"
#include "data/block/Block.h"

#include <memory>
#include <vector>

namespace orvo {

class CoopAction;
using CoopActionList = std::vector<std::shared_ptr<CoopAction>>;

// A co-op building where villagers work together. The loader attaches its actions (addAction, then
// sortActions by lv). Its row's lv is carried as the occupying value; "maxNpcNum", "goal" and
// "duration" of the row belong to its actions and are not kept here.
class Coop : public Block, public IHasCosts, public IHasGains, public IHasUpgrades {
public:
    static std::shared_ptr<Coop> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    int npcID() const { return npcID_; }
    void setNpcID(int npcID) { npcID_ = npcID; }

    DataQtyList& costs() override { return costs_; }
    void setCosts(DataQtyList costs) { costs_ = std::move(costs); }
    DataQtyList& gains() override { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }
    UpgradeList& upgrades() override { return upgrades_; }
    void setUpgrades(UpgradeList upgrades) { upgrades_ = std::move(upgrades); }

    const CoopActionList& actions() const { return actions_; }
    void addAction(std::shared_ptr<CoopAction> action) { actions_.push_back(std::move(action)); }
    // Orders the actions by lv, ascending: the co-op window works with the first.
    void sortActions();

    nlohmann::json toJSON() const override;

private:
    int npcID_ = 0;
    DataQtyList costs_;
    DataQtyList gains_;
    UpgradeList upgrades_;
    CoopActionList actions_;
};

}  // namespace orvo
