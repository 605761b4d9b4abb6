/*
 * Brings villager 8_6 in as a record and a view, walks it in before the words, then waits for the
 * player to select it. Record and view are built from one NpcLog, added to the logger before the
 * view is made. A missing piece shows the words or completes the step at once, so the tutorial
 * moves on.
 */
#include "tutorial/steps/TF_221.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "astar/AStarNode.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

// The record is the player's from now on: its first order is made at once and is due after the
// villager's lucky delay.
void TF_221::beforeShowWords(CompFunc compFunc) {
    auto npc = dataManager().getDataByKeyAs<Npc>(NPC_KEY);
    MapView* map = mapView();
    AStarNode* entry = map ? map->mapData().entryNode(map->mapGrid()) : nullptr;
    if (!npc || !entry) {
        compFunc();
        return;
    }
    auto record = NpcLog::make(*npc, ticker().currentTime(), npc->luckyDelay());
    me().npcLogger().add(record);
    auto view = std::dynamic_pointer_cast<NpcView>(map->makeAndAdd(std::shared_ptr<IHasBlock>(record), entry->gridX(),
                                                                   entry->gridY()));
    // The record is already added here, so it stays even when no view could be made.
    if (!view) {
        compFunc();
        return;
    }
    // The walk keeps its column and goes towards smaller y: an entry at y 40 gives toY 34.
    const int toX = entry->gridX();
    const int toY = entry->gridY() - CELLS_IN;
    walk(*view, map->mapGrid().findRouteAStarNodes(toX, entry->gridY(), toX, toY), 1, compFunc);
    zoomToCell(toX, toY, 1.5, 1);
}

void TF_221::afterShowWords() {
    auto view = findViewByBlockKey(NPC_KEY);
    if (!view) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(view, [this] { complete(); });
}

}  // namespace orvo
