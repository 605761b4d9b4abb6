/*
 * Sends the villager and the pet off on separate walks; only the pet's walk holds back the words.
 */
#include "tutorial/steps/TF_54.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"
#include "tutorial/steps/StepHelper.h"

namespace orvo {

void TF_54::beforeShowWords(CompFunc compFunc) {
    MapView* map = mapView();
    if (!map) {
        compFunc();
        return;
    }
    if (const auto villager = StepHelper::viewByKey(NPC_KEY)) {
        if (auto* walker = dynamic_cast<IHasCommander*>(villager.get())) {
            walk(*walker, map->mapGrid().findWalkableRouteFrom(villager->gridX(), villager->gridY()), 1, {});
        }
    }
    const auto pet = StepHelper::viewByKey(PET_KEY);
    // Casting a null pointer gives null, so a missing pet and one that cannot walk both lead
    // straight to the words.
    auto* petWalker = dynamic_cast<IHasCommander*>(pet.get());
    if (!petWalker) {
        compFunc();
        return;
    }
    const Route route = map->mapGrid().findLinkedWalkableNodeFrom(pet->gridX(), pet->gridY(), MEADOW);
    // The callback holds the pet weakly and looks the map up again, since either may be gone when
    // the walk ends; the words follow in any case.
    walk(*petWalker, route, PET_SCALE, [weak = std::weak_ptr<BlockView>(pet), compFunc] {
        if (auto gone = weak.lock()) {
            if (MapView* scene = mapView()) scene->removeBlockView(gone);
        }
        compFunc();
    });
}

}  // namespace orvo
