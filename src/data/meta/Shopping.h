#pragma once

#include "data/DataRelation.h"

#include <memory>
#include <string>

namespace orvo {

class Item;

// A wish of a customer or a station for goods: at most qty of the target, from player level lv on.
class Shopping : public DataRelation {
public:
    static std::shared_ptr<Shopping> create(const nlohmann::json& row);
    // A wish made in code: id 0, name "", ava 1, no owner.
    static std::shared_ptr<Shopping> make(int cID, int mID, int qty, int lv);

    int qty() const { return qty_; }
    int lv() const { return lv_; }
    // The level of the player the wish is being judged for; the order maker sets it.
    int myLv() const { return myLv_; }
    void setMyLv(int myLv) { myLv_ = myLv; }

    // The target when it is goods; nullptr otherwise.
    std::shared_ptr<Item> goods() const;
    // The goods' level, 1 without goods.
    int goodsLv() const;
    std::string goodsName() const;
    // The goods' coin price, 0 without goods.
    int coin() const;
    std::string dataLvName() const;
    // myLv - goodsLv plus a fresh uniform draw at every reading: orders sort wishes on it so that
    // wishes of one level come in random order.
    double levelGap() const;
    std::string showingName() const override;
    nlohmann::json toJSON() const override;

private:
    int qty_ = 0;
    int lv_ = 0;
    int myLv_ = 1;
};

using ShoppingPtr = std::shared_ptr<Shopping>;

}  // namespace orvo
