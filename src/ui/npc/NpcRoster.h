#pragma once

#include <memory>
#include <vector>

namespace orvo {

class Coop;
class Me;
class Npc;
class NpcLog;

// Which of the player's villagers the two villager lists show, and how much a villager likes a
// co-op building.
class NpcRoster {
public:
    NpcRoster() = delete;

    // Every villager record, by the villagers' seq.
    static std::vector<std::shared_ptr<NpcLog>> directory(Me& me);
    // The records of the villagers young enough to help in a co-op building, in the logger's order.
    static std::vector<std::shared_ptr<NpcLog>> coopHelpers(Me& me);
    // 2 when the building is among the villager's best ones, 1 among its good ones, else 0.
    static int starsFor(const Npc& npc, const Coop& coop);
};

}  // namespace orvo
