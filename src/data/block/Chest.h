#pragma once

#include "data/IHasGains.h"
#include "data/block/Block.h"

namespace orvo {

// A treasure chest: tapping a placed one grants its gains and removes it. Tutorial steps replace the
// gains before placing one. Its row's lv is carried as the occupying value.
class Chest : public Block, public IHasGains {
public:
    static std::shared_ptr<Chest> create(const nlohmann::json& row);

    int lv() const { return carriedLv(); }
    DataQtyList& gains() override { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }

private:
    DataQtyList gains_;
};

}  // namespace orvo
