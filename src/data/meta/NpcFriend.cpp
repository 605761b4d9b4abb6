/*
 * Makes friends from the keys of a settings object and looks up each one's villager on demand.
 */
#include "data/meta/NpcFriend.h"

#include "data/DataManager.h"
#include "data/block/Npc.h"

namespace orvo {

std::vector<std::shared_ptr<NpcFriend>> NpcFriend::makeDatas(const nlohmann::json& group) {
    std::vector<std::shared_ptr<NpcFriend>> friends;
    // Anything but an object, null included, gives an empty list.
    if (!group.is_object()) return friends;
    for (const auto& [npcKey, value] : group.items()) friends.push_back(std::make_shared<NpcFriend>(npcKey));
    return friends;
}

std::shared_ptr<Npc> NpcFriend::npc() const { return DataManager::current().getDataByKeyAs<Npc>(npcKey_); }

}  // namespace orvo
