#pragma once

#include "data/IHasGains.h"
#include "data/IHasShoppings.h"
#include "data/block/Block.h"

#include <memory>

namespace orvo {

// A customer of the player's shop: comes from player level lv with an order within its budget and
// returns delay seconds after being served or sent away. Customers walk: no footprint, no cells.
class ShopGuest : public Block, public IHasGains, public IHasShoppings, public std::enable_shared_from_this<ShopGuest> {
public:
    // Moods.
    static constexpr const char* PLEASED = "1";
    static constexpr const char* DEFAULT = "2";
    static constexpr const char* ANGRY = "3";

    static std::shared_ptr<ShopGuest> create(const nlohmann::json& row);

    int lv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }
    int budget() const { return budget_; }
    void setBudget(int budget) { budget_ = budget; }
    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    int delay() const { return delay_; }
    void setDelay(int delay) { delay_ = delay; }

    DataQtyList& gains() override { return gains_; }
    void setGains(DataQtyList gains) { gains_ = std::move(gains); }
    ShoppingList& shoppings() override { return shoppings_; }
    void setOrders(ShoppingList orders) { shoppings_ = std::move(orders); }
    // A customer is its own block.
    std::shared_ptr<Block> block() const { return std::const_pointer_cast<ShopGuest>(shared_from_this()); }

    std::string defaultMovementID() const override { return "4"; }
    nlohmann::json toJSON() const override;

private:
    int lv_ = 0;
    int budget_ = 0;
    int duration_ = 0;
    int delay_ = 0;
    DataQtyList gains_;
    ShoppingList shoppings_;
};

}  // namespace orvo
