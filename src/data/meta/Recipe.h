#pragma once

#include "data/Data.h"
#include "data/IDataQty.h"
#include "data/IHasCosts.h"
#include "data/IHasIcon.h"

#include <memory>
#include <string>

namespace orvo {

class Factory;
class Item;

// A factory recipe: from the ingredients `costs`, one job makes qty of the product cID/mID in
// duration seconds and grants xp when collected. The loader attaches it to its factory (factoryID).
class Recipe : public Data, public IHasCosts, public IHasIcon, public virtual IDataQty {
public:
    static std::shared_ptr<Recipe> create(const nlohmann::json& row);

    int lv() const { return lv_; }
    int iconID() const { return iconID_; }
    int factoryID() const { return factoryID_; }
    int cID() const { return cID_; }
    int mID() const { return mID_; }
    int duration() const { return duration_; }
    int xp() const { return xp_; }

    std::shared_ptr<Factory> factory() const;
    std::string dataKey() const { return makeKey(cID_, mID_); }
    // The product as goods; nullptr when the product is not goods.
    std::shared_ptr<Item> item() const;
    // The product's icon (the row's iconID is only carried).
    std::shared_ptr<Icon> icon() const override;
    // The product quantity of one job, made on first use and the same object afterwards.
    IDataQtyPtr gain() const;

    DataQtyList& costs() override { return costs_; }

    // As a quantity: the product, the recipe's own key, the product quantity and the order.
    DataPtr data() const override;
    const std::string& key() const override { return Data::key(); }
    int qty() const override { return qty_; }
    void setQty(int qty) override { qty_ = qty; }
    int seq() const override { return seq_; }

    nlohmann::json toJSON() const override;

private:
    int lv_ = 0;
    int iconID_ = 0;
    int factoryID_ = 0;
    int cID_ = 0;
    int mID_ = 0;
    int qty_ = 0;
    int duration_ = 0;
    int xp_ = 0;
    int seq_ = 0;
    DataQtyList costs_;
    mutable IDataQtyPtr gain_;
};

}  // namespace orvo
