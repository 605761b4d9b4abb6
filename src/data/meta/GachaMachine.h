#pragma once

#include "data/Data.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"

#include <memory>
#include <string>

namespace orvo {

// A gacha machine: a pull draws one prize of `gains` with equal chance. Its view is the armature
// "gachaSymbol_" + id.
class GachaMachine : public Data, public IHasGains, public IHasCosts {
public:
    static std::shared_ptr<GachaMachine> create(const nlohmann::json& row);

    const std::string& detail() const { return detail_; }
    int seq() const { return seq_; }

    DataQtyList& gains() override { return gains_; }
    DataQtyList& costs() override { return costs_; }

    nlohmann::json toJSON() const override;

private:
    std::string detail_;
    int seq_ = 0;
    DataQtyList gains_;
    DataQtyList costs_;
};

}  // namespace orvo
