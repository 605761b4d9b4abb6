/*
 * Clears a bought area's cover while a villager walks a fixed route over it. The corner offsets
 * are laid at the area's cell, expanded into single cells and then mapped to the map's path nodes.
 * When the walk ends, its callback takes both cover and villager off the map.
 */
#include "map/LockedAreaCleaning.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/Npc.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/IHasCommander.h"
#include "map/blockView/LockedAreaBlockView.h"
#include "map/manager/BlockManager.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// Equal values give -1, so callers must rule them out first.
int stepTowards(int from, int to) { return from < to ? 1 : -1; }

}  // namespace

std::vector<GridPoint> LockedAreaCleaning::routeCells(int gridX, int gridY) {
    std::vector<GridPoint> cells;
    for (std::size_t i = 0; i + 1 < CORNERS.size(); ++i) {
        GridPoint cell{gridX + CORNERS[i].x, gridY + CORNERS[i].y};
        const GridPoint next{gridX + CORNERS[i + 1].x, gridY + CORNERS[i + 1].y};
        // Consecutive corners share a row or a column.
        const int dx = cell.x == next.x ? 0 : stepTowards(cell.x, next.x);
        const int dy = cell.y == next.y ? 0 : stepTowards(cell.y, next.y);
        // Stops short of the next corner, which the following leg adds as its own start. Corners
        // (0, 0) and (3, 0) would give x = 0, 1, 2 here; the last corner is added after the loops.
        for (; !(cell == next); cell.setTo(cell.x + dx, cell.y + dy)) cells.push_back(cell);
    }
    cells.push_back({gridX + CORNERS.back().x, gridY + CORNERS.back().y});
    return cells;
}

void LockedAreaCleaning::start(MapView& mapView, const std::shared_ptr<LockedAreaBlockView>& area) {
    // Runs before the villager is looked up, so it happens even when nobody can walk.
    area->clean();
    const auto npc = DataManager::current().getData<Npc>(CLEANER_NPC_ID);
    auto cleaner = npc ? BlockManager::current().makeByBlock(npc) : nullptr;
    // Casting a null view gives null, so a missing villager and one that cannot walk end in the
    // same warning.
    auto* walker = dynamic_cast<IHasCommander*>(cleaner.get());
    if (!walker) {
        platform::logWarning("villager " + std::to_string(CLEANER_NPC_ID) +
                             " cannot walk over the bought land; its cover stays until the farm is built again");
        return;
    }
    const GridPoint first{area->gridX() + CORNERS.front().x, area->gridY() + CORNERS.front().y};
    mapView.addBlockView(cleaner, first.x, first.y, false);
    // The villager only walks here: none of its routines runs.
    if (auto* tickable = dynamic_cast<ITickable*>(cleaner.get())) SuperManager::ticker().remove(tickable);

    IHasCommander::Route route;
    for (const GridPoint& cell : routeCells(area->gridX(), area->gridY())) {
        // Cells without a path node are left out of the route.
        if (AStarNode* node = mapView.mapGrid().getAStarNode(cell.x, cell.y)) route.push_back(node);
    }
    auto weakMap = std::weak_ptr<MapView>(std::static_pointer_cast<MapView>(mapView.shared_from_this()));
    // The callback holds map, cover and villager weakly, so a walk under way keeps none of them
    // alive.
    walker->move(route, WALK_TIME_SCALE,
                 [weakMap, weakArea = std::weak_ptr<LockedAreaBlockView>(area),
                  weakCleaner = std::weak_ptr<BlockView>(cleaner)] {
                     const auto map = weakMap.lock();
                     if (!map) return;
                     map->removeBlockView(weakArea.lock());
                     map->removeBlockView(weakCleaner.lock());
                 });
}

}  // namespace orvo
