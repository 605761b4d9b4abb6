#pragma once

#include "data/Data.h"
#include "data/IHasIcon.h"

#include <memory>
#include <string>

namespace orvo {

class ALocalString;

// Base of every kind of goods the player can hold: crops and fruit, products, special items,
// parameters, toys and ginseng. It has no table of its own.
class Item : public Data, public IHasIcon {
public:
    // Experience and coin worth of one unit, and the level from which the goods take part in orders.
    int xp() const { return xp_; }
    void setXp(int xp) { xp_ = xp; }
    int coin() const { return coin_; }
    void setCoin(int coin) { coin_ = coin; }
    int lv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }
    int iconID() const { return iconID_; }
    void setIconID(int iconID) { iconID_ = iconID; }
    int stringID() const { return stringID_; }
    void setStringID(int stringID) { stringID_ = stringID; }
    const std::string& detail() const { return detail_; }
    void setDetail(std::string detail) { detail_ = std::move(detail); }

    std::shared_ptr<Icon> icon() const override;
    std::shared_ptr<ALocalString> localString() const;

    nlohmann::json toJSON() const override;

protected:
    // "id", "name", "ava", "stringID", "iconID" and "detail" (a missing detail is "").
    void readItemRow(const nlohmann::json& row);
    // "lv", "xp" and "coin", for the goods that have a worth of their own.
    void readWorthRow(const nlohmann::json& row);
    // The row object without the worth keys, for goods whose worth is always 0.
    nlohmann::json identityJSON() const;

private:
    int xp_ = 0;
    int coin_ = 0;
    int lv_ = 0;
    int iconID_ = 0;
    int stringID_ = 0;
    std::string detail_;
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace orvo
