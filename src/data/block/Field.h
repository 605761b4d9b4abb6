#pragma once

#include "data/IHasGains.h"
#include "data/IHasLuckyGains.h"
#include "data/block/Block.h"

namespace orvo {

// A crop plot. What grows on it is a FruitField chosen at sowing and named by the plot's record.
// Its row's lv is carried as the occupying value.
class Field : public Block, public IHasGains {
public:
    static std::shared_ptr<Field> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    DataQtyList& gains() override { return gains_; }

    // The lucky gains shared by every plot, rolled at each harvest.
    static const LuckyGainList& luckyGains();

private:
    DataQtyList gains_;
};

}  // namespace orvo
