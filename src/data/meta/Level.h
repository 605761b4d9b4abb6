#pragma once

#include "data/Data.h"
#include "data/IHasGains.h"

#include <memory>

namespace orvo {

// A player level: the experience gauge runs from 0 to xpGap; reaching the level grants `gains`. The
// level's key is also the trigger of the tutorial that starts on reaching it.
class Level : public Data, public IHasGains {
public:
    // A new player's level and tutorial key.
    static constexpr const char* FIRST_LEVEL_KEY = "21_1";

    static std::shared_ptr<Level> create(const nlohmann::json& row);

    int lv() const { return lv_; }
    int startXp() const { return startXp_; }
    int xpGap() const { return xpGap_; }

    DataQtyList& gains() override { return gains_; }

    nlohmann::json toJSON() const override;

private:
    int lv_ = 0;
    int startXp_ = 0;
    int xpGap_ = 0;
    DataQtyList gains_;
};

}  // namespace orvo
