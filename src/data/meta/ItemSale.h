#pragma once

#include "data/Data.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"

#include <memory>
#include <string>

namespace orvo {

// An offer of the item shop: pay `costs`, receive `gains`. The shop shows the row's name.
class ItemSale : public Data, public IHasGains, public IHasCosts {
public:
    // Offer kinds; the shop lists COIN, SPECIAL and BUNDLE, DIA offers are listed nowhere.
    static constexpr int DIA = 1;
    static constexpr int COIN = 2;
    static constexpr int SPECIAL = 3;
    static constexpr int BUNDLE = 4;

    static std::shared_ptr<ItemSale> create(const nlohmann::json& row);

    int type() const { return type_; }
    int iconID() const { return iconID_; }
    const std::string& detail() const { return detail_; }
    int stringID() const { return stringID_; }
    int seq() const { return seq_; }

    DataQtyList& gains() override { return gains_; }
    DataQtyList& costs() override { return costs_; }

    nlohmann::json toJSON() const override;

private:
    int type_ = 0;
    int iconID_ = 0;
    std::string detail_;
    int stringID_ = 0;
    int seq_ = 0;
    DataQtyList gains_;
    DataQtyList costs_;
};

}  // namespace orvo
