#include "tutorial/steps/TF_281.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"

namespace orvo {

void TF_281::afterShowWords() {
    me().gainItems({DataQty::make(Param::XP_KEY, 1)}, false);
    walkVillagerOff();
    delayCall(1, [this] { handOverToLevelUp(false); });
}

// Two steps along the road's top, then down it. The view leaves the map on arrival even when the
// step has completed meanwhile: it is the farm's, not the step's.
void TF_281::walkVillagerOff() {
    MapView* map = mapView();
    auto villager = findViewByBlockKey("8_6");
    auto* walker = dynamic_cast<IHasCommander*>(villager.get());
    if (!map || !walker) return;
    const int x = ROAD.x;
    const int y = ROAD.y;
    Route route = map->mapGrid().findRouteAStarNodes(x + 1, y + 1, x + 1, y + 10);
    route.insert(route.begin(), map->mapGrid().getAStarNode(x + 2, y + 1));
    route.insert(route.begin(), map->mapGrid().getAStarNode(x + 3, y + 1));
    std::erase(route, nullptr);
    if (route.size() < 2) return;
    walker->move(route, 1, [weakVillager = std::weak_ptr<BlockView>(villager)] {
        auto gone = weakVillager.lock();
        MapView* scene = mapView();
        if (gone && scene && gone->parent()) scene->removeBlockView(gone);
    });
}

}  // namespace orvo
