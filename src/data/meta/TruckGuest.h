#pragma once

#include "data/Data.h"
#include "data/IHasShoppings.h"

#include <memory>
#include <string>

namespace orvo {

// A truck customer: from player level lv it places orders drawn from its wishes within budget coins.
class TruckGuest : public Data, public IHasShoppings {
public:
    static std::shared_ptr<TruckGuest> create(const nlohmann::json& row);

    const std::string& assetName() const { return assetName_; }
    int seq() const { return seq_; }
    const std::string& mapPresetKey() const { return mapPresetKey_; }
    int lv() const { return lv_; }
    int budget() const { return budget_; }

    ShoppingList& shoppings() override { return shoppings_; }

    nlohmann::json toJSON() const override;

private:
    std::string assetName_;
    int seq_ = 0;
    std::string mapPresetKey_;
    int lv_ = 0;
    int budget_ = 0;
    ShoppingList shoppings_;
};

}  // namespace orvo
