/*
 * Looks the definition up by key, then asks the map's finder for its view; a missing map or
 * definition gives null.
 */
#include "tutorial/steps/FactoryStep.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"

namespace orvo {

std::shared_ptr<BlockView> FactoryStep::factoryView() {
    MapView* map = mapView();
    const auto factory = dataManager().getDataByKeyAs<Block>(FACTORY_KEY);
    return map && factory ? map->finder().getChildByBlock(*factory) : nullptr;
}

}  // namespace orvo
