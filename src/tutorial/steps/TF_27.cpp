/*
 * Files the visit, stamped with the current time, before the walk-in starts. The key comes from a
 * virtual method, so a subclass can send another villager the same way.
 */
#include "tutorial/steps/TF_27.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"

namespace orvo {

void TF_27::beforeShowWords(CompFunc compFunc) {
    const std::string key = visitorKey();
    const auto npc = dataManager().getDataByKeyAs<Npc>(key);
    // Without data for the key there is neither record nor visitor, and the words come at once.
    if (!npc) {
        compFunc();
        return;
    }
    me().npcLogger().add(NpcLog::make(*npc, ticker().currentTime(), VISIT_SECONDS));
    enterNpc(key, 1, compFunc);
}

}  // namespace orvo
