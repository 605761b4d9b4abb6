/*
 * Reads and writes the public profile under the same four keys, passing the present value of each
 * member as the fallback for a missing one.
 */
#include "log/PlayerInfo.h"

#include "log/LogJson.h"
#include "log/LogKey.h"

namespace orvo {

PlayerInfo::PlayerInfo() : Log(KEY) {}

void PlayerInfo::reset(const nlohmann::json& saved) {
    // Anything but an object leaves the profile as it was.
    if (!saved.is_object()) return;
    nick_ = LogJson::readText(saved, LogKey::NICK, nick_);
    lv_ = LogJson::readInteger(saved, LogKey::LV, lv_);
    intro_ = LogJson::readText(saved, "intro", intro_);
    sellerID_ = LogJson::readText(saved, "sellerID", sellerID_);
}

nlohmann::json PlayerInfo::toJSON() const {
    return {{LogKey::NICK, nick_}, {LogKey::LV, lv_}, {"intro", intro_}, {"sellerID", sellerID_}};
}

}  // namespace orvo
