/*
 * Brings a villager in through enterNpc, which receives the continuation, and for a resident first
 * adds a log record. Without the villager's block data no record is added, yet the entrance is
 * still asked for.
 */
#include "tutorial/steps/NpcVisitStep.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"

namespace orvo {

void NpcVisitStep::beforeShowWords(CompFunc compFunc) {
    if (staysAsResident_) addVisitRecord();
    enterNpc(npcKey_, 1, compFunc);
}

void NpcVisitStep::addVisitRecord() {
    auto npc = dataManager().getDataByKeyAs<Npc>(npcKey_);
    if (!npc) return;
    me().npcLogger().add(NpcLog::make(*npc, ticker().currentTime(), VISIT_DURATION));
}

}  // namespace orvo
