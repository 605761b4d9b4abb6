#include "tutorial/steps/TF_64.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"

namespace orvo {

// The villager's camera move comes second and so is the one that stays.
void TF_64::beforeShowWords(CompFunc compFunc) {
    if (const auto npc = dataManager().getDataByKeyAs<Npc>(NPC_KEY)) {
        me().npcLogger().add(NpcLog::make(*npc, ticker().currentTime(), VISIT_SECONDS));
    }
    enterPet(PET_KEY, SPEED, compFunc, {}, PET_END_OFFSET);
    enterNpc(NPC_KEY, SPEED, {}, NPC_START_OFFSET, NPC_END_OFFSET);
}

}  // namespace orvo
