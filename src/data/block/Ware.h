#pragma once

#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/block/Block.h"

namespace orvo {

// A ware building. Its row's lv is carried as the occupying value.
class Ware : public Block, public IHasCosts, public IHasGains {
public:
    static std::shared_ptr<Ware> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    int xp() const { return xp_; }
    void setXp(int xp) { xp_ = xp; }

    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }

    nlohmann::json toJSON() const override;

private:
    int xp_ = 0;
    DataQtyList costs_;
    DataQtyList gains_;
};

}  // namespace orvo
