#pragma once

#include "data/IFriend.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class Npc;

// A built-in friend that is a villager, so that a new player's friend list is never empty.
class NpcFriend : public IFriend {
public:
    explicit NpcFriend(std::string npcKey) : npcKey_(std::move(npcKey)) {}

    // One friend per key of the "NpcFriend" settings group (each key an NPC's record key).
    static std::vector<std::shared_ptr<NpcFriend>> makeDatas(const nlohmann::json& group);

    const std::string& npcKey() const { return npcKey_; }
    // The registry's villager of npcKey; nullptr when there is none.
    std::shared_ptr<Npc> npc() const;
    // None until set; the villager's own data gives none.
    const std::optional<std::string>& playerID() const override { return playerID_; }
    void setPlayerID(std::optional<std::string> playerID) override { playerID_ = std::move(playerID); }

private:
    std::string npcKey_;
    std::optional<std::string> playerID_;
};

using NpcFriendPtr = std::shared_ptr<NpcFriend>;

}  // namespace orvo
