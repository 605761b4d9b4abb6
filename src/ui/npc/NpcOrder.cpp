/*
 * Checks and settles a villager's order, which is the record's own costs list. Changes are made in
 * that list directly, and the record is then added to the player's npcLogger.
 */
#include "ui/npc/NpcOrder.h"

#include <algorithm>

#include "data/DataManager.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "platform/core/Log.h"

namespace orvo {

std::size_t NpcOrder::dropUndefinedGoods(Me& me, const std::shared_ptr<NpcLog>& npcLog) {
    DataQtyList& costs = npcLog->costs();
    const auto undefined = [&npcLog](const IDataQtyPtr& cost) {
        // A null entry counts as undefined too and is logged as "nothing".
        if (cost && DataManager::current().getDataByKey(cost->key())) return false;
        platform::logWarning("villager " + npcLog->key() + " orders " + (cost ? cost->key() : std::string("nothing")) +
                             ", which has no definition; it leaves the order");
        return true;
    };
    const auto kept = std::remove_if(costs.begin(), costs.end(), undefined);
    const auto dropped = static_cast<std::size_t>(std::distance(kept, costs.end()));
    costs.erase(kept, costs.end());
    // An order that lost nothing is not added again.
    if (dropped > 0) me.npcLogger().add(npcLog);
    return dropped;
}

bool NpcOrder::canGive(const Me& me, NpcLog& npcLog) { return me.hasCosts(npcLog.costs()); }

bool NpcOrder::give(Me& me, const std::shared_ptr<NpcLog>& npcLog) {
    if (!canGive(me, *npcLog)) return false;
    // Payment reads the costs list, so it must come before the list is cleared. When the player
    // lacks the goods, nothing has changed yet.
    me.costItems(npcLog->costs(), true);
    npcLog->setSpin(1);
    npcLog->costs().clear();
    me.npcLogger().add(npcLog);
    return true;
}

bool NpcOrder::isResting(const NpcLog& npcLog) { return npcLog.leftTime() > 0; }

}  // namespace orvo
