/*
 * Finds both views by block key and asks the map grid for the route; the villager's view is
 * remembered weakly, while the factory is looked up at each call.
 */
#include "tutorial/steps/FactoryVisitStep.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/NpcView.h"

namespace orvo {

std::shared_ptr<NpcView> FactoryVisitStep::findNpc() {
    auto found = findViewByBlockKey<NpcView>(npcKey_);
    npc_ = found;
    return found;
}

std::shared_ptr<BlockView> FactoryVisitStep::factory() const { return findViewByBlockKey(factoryKey_); }

TFunc::Route FactoryVisitStep::routeBeyondFactory(const NpcView& npc, const BlockView& factory) const {
    MapView* map = mapView();
    if (!map) return {};
    // A factory at (10, 20) with w 3 and h 2 gives the goal (13, 22).
    return map->mapGrid().findRouteAStarNodes(npc.gridX(), npc.gridY(), factory.gridX() + factory.w(),
                                              factory.gridY() + factory.h());
}

}  // namespace orvo
