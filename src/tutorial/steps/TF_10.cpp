/*
 * Adds a villager to the log and the map, moves it sideways in a series of hops before the words,
 * and walks it towards the home after them. The view is kept only as a weak pointer between these
 * phases, and each phase goes on without it if it is gone.
 */
#include "tutorial/steps/TF_10.h"

#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "map/MapView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_10::beforeShowWords(CompFunc compFunc) {
    leapCount_ = 0;
    const auto villager = addVillager();
    villager_ = villager;
    if (!villager) {
        compFunc();
        return;
    }
    leap(compFunc);
}

// The record first, so that the villager is the farm's whatever becomes of its picture; the view
// beside the front-most tree, its recorded cell already two cells on and two up, where its hops
// take it.
std::shared_ptr<NpcView> TF_10::addVillager() {
    const auto npc = dataManager().getDataByKeyAs<Npc>(NPC_KEY);
    MapView* map = mapView();
    if (!npc || !map) return nullptr;
    // The duration is 0 where NpcVisitStep passes VISIT_DURATION, so this villager's first order
    // has no waiting time.
    const auto record = NpcLog::make(*npc, ticker().currentTime(), 0);
    me().npcLogger().add(record);
    const auto trees = map->finder().getChildrenByClass<FruitTreeView>();
    // From here on a null result leaves the record in the log: only the hops and the walk are
    // dropped.
    if (trees.empty()) return nullptr;
    const auto& tree = trees.front();
    auto villager = std::dynamic_pointer_cast<NpcView>(
        map->makeAndAdd(std::static_pointer_cast<IHasBlock>(record), tree->gridX(), tree->gridY() - 1, true, false));
    if (!villager) return nullptr;
    villager->hideRequest();
    villager->happy();
    // For a tree at (10, 10) the view is added at (10, 9), and its recorded cell is then set to
    // (12, 7).
    villager->setGridX(tree->gridX() + 2);
    villager->setGridY(tree->gridY() - 3);
    return villager;
}

// Each finished tween calls this again until leapCount_ reaches LEAPS, and the call after the last
// hop runs the continuation. The counter must be reset before the first call, as beforeShowWords
// does, or a repeated step would skip its hops.
void TF_10::leap(CompFunc afterLastLeap) {
    const auto villager = villager_.lock();
    if (!villager || leapCount_ >= LEAPS) {
        afterLastLeap();
        return;
    }
    ++leapCount_;
    platform::TweenOptions options;
    options.delaySeconds = LEAP_PAUSE;
    options.onComplete = guarded([this, afterLastLeap] { leap(afterLastLeap); });
    // The target is measured from the current x, so the distances add up hop by hop.
    BlockView::juggler().tween(villager, LEAP_SECONDS, {{"x", villager->x() + LEAP_DISTANCE}}, options);
}

void TF_10::afterShowWords() {
    GridPoint end;
    const auto villager = villager_.lock();
    if (!villager || !StepHelper::cellInFrontOfHome(END_DX, END_DY, end)) {
        complete();
        return;
    }
    // Completion hangs on the walk alone; the guard keeps a late arrival from completing a step
    // that has already ended.
    StepHelper::walkTo(villager, 1, end, guarded([this] { complete(); }));
    zoomToCell(end.x, end.y, TARGET_SCALE, 1);
}

}  // namespace orvo
