#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "log/ParseLog.h"

namespace orvo {

// A friendship record on the server: its own object id and the friend's player id.
class Friend : public ParseLog {
public:
    explicit Friend(std::string objectId = {}, std::string friendID = {});

    // From {"objectId", "friendID"}; a missing or malformed member reads as "".
    static std::shared_ptr<Friend> create(const nlohmann::json& value);

    const std::string& friendID() const { return friendID_; }
    void setFriendID(std::string friendID) { friendID_ = std::move(friendID); }

    nlohmann::json toJSON() const override;

private:
    std::string friendID_;
};

using FriendPtr = std::shared_ptr<Friend>;

}  // namespace orvo
