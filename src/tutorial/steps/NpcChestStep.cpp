/*
 * Looks up the villager's view and the chest's block data, adds the chest to the map, and ends the
 * step openedDelay_ seconds after the chest has been selected.
 */
#include "tutorial/steps/NpcChestStep.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

std::shared_ptr<BlockView> NpcChestStep::npcView() const {
    return findViewByBlockKey(npcKey_);
}

std::shared_ptr<BlockView> NpcChestStep::placeChest() {
    auto npc = npcView();
    auto chest = dataManager().getDataByKeyAs<Block>(chestKey_);
    if (!npc || !chest) return nullptr;
    // besideNpc_ is an offset in grid cells: with the villager at (10, 7) and an offset of (2, 1)
    // the chest lands on (12, 8).
    return mapView()->makeAndAdd(chest, npc->gridX() + besideNpc_.x, npc->gridY() + besideNpc_.y);
}

void NpcChestStep::afterShowWords() {
    auto chest = placeChest();
    if (!chest) {
        complete();
        return;
    }
    waitForChestTap(chest);
}

void NpcChestStep::waitForChestTap(const std::shared_ptr<BlockView>& chest) {
    addEventWhenBlockViewSelected(chest, [this] { delayCall(openedDelay_, [this] { complete(); }); });
}

}  // namespace orvo
