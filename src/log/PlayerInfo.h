#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/Log.h"

namespace orvo {

// The public profile, saved under "playerInfo" and shown to other players.
class PlayerInfo : public Log {
public:
    static constexpr const char* KEY = "playerInfo";

    PlayerInfo();

    const std::string& nick() const { return nick_; }
    void setNick(std::string nick) { nick_ = std::move(nick); }
    std::int64_t lv() const { return lv_; }
    void setLv(std::int64_t lv) { lv_ = lv; }
    const std::string& intro() const { return intro_; }
    void setIntro(std::string intro) { intro_ = std::move(intro); }
    // Stall of the older slot market; "" for none. The game never sets it.
    const std::string& sellerID() const { return sellerID_; }
    void setSellerID(std::string sellerID) { sellerID_ = std::move(sellerID); }
    bool hasMarket() const { return !sellerID_.empty(); }

    // Takes the four members of a saved object; a missing one keeps its value.
    void reset(const nlohmann::json& saved);
    nlohmann::json toJSON() const override;

private:
    std::string nick_ = "no nick";
    std::int64_t lv_ = 1;
    std::string intro_;
    std::string sellerID_;
};

}  // namespace orvo
