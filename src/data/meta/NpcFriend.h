#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class Npc;

// A built-in friend that is a villager, so that a new player's friend list is never empty.
class NpcFriend {
public:
    explicit NpcFriend(std::string npcKey) : npcKey_(std::move(npcKey)) {}

    // One friend per key of the "NpcFriend" settings group (each key an NPC's record key).
    static std::vector<std::shared_ptr<NpcFriend>> makeDatas(const nlohmann::json& group);

    const std::string& npcKey() const { return npcKey_; }
    // The registry's villager of npcKey; nullptr when there is none.
    std::shared_ptr<Npc> npc() const;
    // The friend's player id: none, as nothing sets it for a villager.
    const std::optional<std::string>& playerID() const { return playerID_; }

private:
    std::string npcKey_;
    std::optional<std::string> playerID_;
};

using NpcFriendPtr = std::shared_ptr<NpcFriend>;

}  // namespace orvo
