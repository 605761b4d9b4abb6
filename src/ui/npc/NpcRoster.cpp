/*
 * Picks, orders and rates the player's villagers for the lists and cards that show them. The
 * records come from the player's villager logger and the ratings from the two building lists in a
 * villager's definition. Nothing is kept between calls.
 */
#include "ui/npc/NpcRoster.h"

#include <algorithm>

#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"

namespace orvo {

namespace {

// Buildings match by key, so two separate objects for one building count as the same.
bool holds(const std::vector<std::shared_ptr<Coop>>& coops, const Coop& coop) {
    return std::any_of(coops.begin(), coops.end(), [&coop](const auto& liked) { return liked->key() == coop.key(); });
}

}  // namespace

std::vector<std::shared_ptr<NpcLog>> NpcRoster::directory(Me& me) {
    auto logs = me.npcLogger().allAs<NpcLog>();
    // A stable sort keeps villagers with an equal seq in the logger's order.
    std::stable_sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
    return logs;
}

std::vector<std::shared_ptr<NpcLog>> NpcRoster::coopHelpers(Me& me) {
    std::vector<std::shared_ptr<NpcLog>> helpers;
    for (const auto& log : me.npcLogger().allAs<NpcLog>()) {
        const auto npc = log->npc();
        // A record without a villager definition has no age to test and is left out.
        if (npc && npc->age() <= Npc::MAX_COOP_HELPER_AGE) helpers.push_back(log);
    }
    return helpers;
}

int NpcRoster::starsFor(const Npc& npc, const Coop& coop) {
    // The best list is asked first, so a building found in both lists rates 2.
    if (holds(npc.coops_2(), coop)) return 2;
    return holds(npc.coops_1(), coop) ? 1 : 0;
}

}  // namespace orvo
