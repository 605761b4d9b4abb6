#pragma once

#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/block/Block.h"

namespace orvo {

// An obstacle on the farm. Its first cost is the tool that removes it, its gains what removal yields.
class Obstacle : public Block, public IHasCosts, public IHasGains {
public:
    static std::shared_ptr<Obstacle> create(const nlohmann::json& row);

    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }

private:
    DataQtyList costs_;
    DataQtyList gains_;
};

}  // namespace orvo
