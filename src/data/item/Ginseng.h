#pragma once

#include "data/item/Item.h"

namespace orvo {

// The ginseng item. It has no worth: xp, coin and lv are always 0.
class Ginseng : public Item {
public:
    static std::shared_ptr<Ginseng> create(const nlohmann::json& row);

    nlohmann::json toJSON() const override { return identityJSON(); }
};

}  // namespace orvo
