/*
 * Puts a chest on the map before the words and waits for its tap after them, finding it again by
 * key.
 */
#include "tutorial/steps/TF_107011.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/BlockManager.h"

namespace orvo {

void TF_107011::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    auto villager = findViewByBlockKey("8_2");
    // The chest is made only when there is a map and a villager to place it by; otherwise the
    // words come at once.
    auto chest = map && villager ? BlockManager::current().makeByBlock(dataManager().getDataByKeyAs<Block>(CHEST_KEY))
                                 : nullptr;
    if (!chest) {
        compFunc();
        return;
    }
    map->addBlockView(chest, villager->gridX(), villager->gridY() + 1);
    // The half second lets the chest be seen before the words start.
    delayCall(0.5, std::move(compFunc));
}

void TF_107011::afterShowWords() {
    waitForTapOrComplete(findViewByBlockKey(CHEST_KEY), [this] { delayCall(1, [this] { complete(); }); });
}

}  // namespace orvo
