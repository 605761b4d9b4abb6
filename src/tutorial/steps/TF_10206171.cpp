/*
 * Checks the player's feed and, when it is short, puts a chest of rice on the map for the player
 * to tap. The chest is not kept in a member: the phase after the words finds it again by its key.
 */
#include "tutorial/steps/TF_10206171.h"

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Animal.h"
#include "data/block/Chest.h"
#include "data/item/Fruit.h"
#include "log/Me.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/BlockManager.h"

namespace orvo {

// At least the feed's cost and one more: the test of the game's own feeding, which the cost-check
// switch lets pass.
bool TF_10206171::hasFeed() {
    // No animal, or one without costs, counts as having no feed, so the chest is still offered.
    auto animal = std::dynamic_pointer_cast<AnimalView>(findViewByBlockKey("68_2"));
    const auto kind = animal ? animal->animal() : nullptr;
    if (!kind || kind->costs().empty() || !kind->costs().front()) return false;
    const auto& feed = kind->costs().front();
    return me().hasCosts({DataQty::make(feed->key(), feed->qty() - 1)});
}

void TF_10206171::beforeShowWords(CompFunc compFunc) {
    // With feed in stock the step ends here, and compFunc is not called.
    if (hasFeed()) {
        complete();
        return;
    }
    placeRiceChest(std::move(compFunc));
}

// Each path hands on the callback: the early returns call it directly, so that the words come even
// without a chest, and the last gives it to the camera move.
void TF_10206171::placeRiceChest(CompFunc then) {
    MapView* map = mapView();
    const auto definition = dataManager().getDataByKeyAs<Chest>(CHEST_KEY);
    if (!map || !definition) {
        then();
        return;
    }
    auto chest = std::make_shared<Chest>(*definition);
    chest->setGains({DataQty::make(Fruit::RICE_KEY, RICE)});
    auto view = BlockManager::current().makeByBlock(chest);
    if (!view) {
        then();
        return;
    }
    auto home = findViewByBlockKey("13_1");
    // A home at (10, 20) puts the chest at (14, 27).
    const GridPoint cell = home ? GridPoint{home->gridX() + 4, home->gridY() + 7} : FALLBACK_CELL;
    map->addBlockView(view, cell.x, cell.y);
    zoomToView(view, 1.5, 0.5, std::move(then));
}

void TF_10206171::afterShowWords() {
    waitForTapOrComplete(findViewByBlockKey(CHEST_KEY), [this] { delayCall(1, [this] { complete(); }); });
}

}  // namespace orvo
