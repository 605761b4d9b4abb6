#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "log/Log.h"

namespace orvo {

// Data of the local player only, saved under "myInfo".
class MyInfo : public Log {
public:
    static constexpr const char* KEY = "myInfo";

    MyInfo();

    // Carried through saves; the game never changes it.
    std::int64_t logCount() const { return logCount_; }
    void setLogCount(std::int64_t logCount) { logCount_ = logCount; }
    // The player level at which the build shop was last closed.
    std::int64_t shopLv() const { return shopLv_; }
    void setShopLv(std::int64_t shopLv) { shopLv_ = shopLv; }
    // The tutorial trigger the chain continues with at start-up; none until set.
    const std::optional<std::string>& tutorialKey() const { return tutorialKey_; }
    void setTutorialKey(std::optional<std::string> key) { tutorialKey_ = std::move(key); }

    // Offers are new to the player above the level the shop was last closed at.
    bool isNewShop(std::int64_t playerLv) const { return playerLv > shopLv_; }

    void reset(const nlohmann::json& saved);
    // A missing tutorial key is written as null.
    nlohmann::json toJSON() const override;

private:
    std::int64_t logCount_ = 0;
    std::int64_t shopLv_ = 0;
    std::optional<std::string> tutorialKey_;
};

}  // namespace orvo
