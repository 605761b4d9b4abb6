#include "tutorial/steps/TF_174.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/IHasBlock.h"
#include "data/block/Animal.h"
#include "data/block/Npc.h"
#include "log/DataLogger.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "log/object/NpcLog.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/IHasCommander.h"
#include "map/manager/BlockManager.h"

namespace orvo {
namespace {

void append(TFunc::Route& route, const TFunc::Route& more) { route.insert(route.end(), more.begin(), more.end()); }

}  // namespace

void TF_174::beforeShowWords(CompFunc compFunc) {
    const auto cow = addCow();
    const auto villager = addVillager();
    if (auto* walker = dynamic_cast<IHasCommander*>(cow.get())) {
        // The walk's end outlasts the step only in the cow's own pace: it holds the cow weakly.
        const Route route = cowRoute();
        if (route.size() >= 2) {
            walker->move(route, WALK_SCALE, [weak = std::weak_ptr<AnimalView>(cow)] {
                if (auto arrived = weak.lock()) arrived->setTimeScale(1);
            });
        }
    }
    auto* npcWalker = dynamic_cast<IHasCommander*>(villager.get());
    if (!npcWalker) {
        compFunc();
        return;
    }
    walk(*npcWalker, villagerRoute(), WALK_SCALE, compFunc);
    zoomToCell(CAMERA_CELL.x, CAMERA_CELL.y, TARGET_SCALE, ACTOR_CAMERA_FACTOR);
}

// Records first, full from the start, then its view at the road's foot, walking (not occupying) and
// off the tick registry for the walk.
std::shared_ptr<AnimalView> TF_174::addCow() {
    const auto animal = dataManager().getData<Animal>(COW_ID);
    MapView* map = mapView();
    if (!animal || !map) return nullptr;
    const LogPtr mapLog = me().addNewMapLog(*animal, ROAD_START.x, ROAD_START.y);
    const auto record = AnimalLog::make(mapLog->key(), ticker().currentTime(), animal->duration(), animal->regenQty(),
                                        animal->capa(), animal->capa(), animal->name());
    me().animalLogger().add(record);
    me().blockLogger().addDataQty(animal->key(), 1);
    auto view = std::dynamic_pointer_cast<AnimalView>(
        SuperManager::blockManager().makeByHasBlock(std::dynamic_pointer_cast<IHasBlock>(mapLog)));
    if (!view) return nullptr;
    view->setAnimalLog(record);
    map->addBlockView(view, ROAD_START.x, ROAD_START.y, false, false);
    return view;
}

std::shared_ptr<BlockView> TF_174::addVillager() {
    const auto npc = dataManager().getDataByKeyAs<Npc>(NPC_KEY);
    MapView* map = mapView();
    if (!npc || !map) return nullptr;
    const auto record = NpcLog::make(*npc, ticker().currentTime(), VISIT_SECONDS);
    me().npcLogger().add(record);
    return map->makeAndAdd(std::static_pointer_cast<IHasBlock>(record), NPC_START.x, NPC_START.y, true, false);
}

// R1 and R2, then into the pasture when a walkable cell there can be reached (its first cell is the
// turn, already walked).
TFunc::Route TF_174::cowRoute() const {
    MapGrid& grid = mapView()->mapGrid();
    Route route = grid.findRouteAStarNodes(ROAD_START.x, ROAD_START.y, ROAD_END.x, ROAD_END.y);
    append(route, grid.findRouteAStarNodes(ALONG_FROM.x, ALONG_FROM.y, ALONG_TO.x, ALONG_TO.y));
    const Route pasture = grid.findLinkedWalkableNodeFrom(ALONG_TO.x, ALONG_TO.y, PASTURE);
    if (pasture.size() > 1) route.insert(route.end(), pasture.begin() + 1, pasture.end());
    return route;
}

// Three cells up to the cow's start, the cow's way up the road, then cell by cell along the top.
TFunc::Route TF_174::villagerRoute() const {
    MapGrid& grid = mapView()->mapGrid();
    Route route;
    for (int y = NPC_START.y; y > ROAD_START.y; --y) {
        if (AStarNode* node = grid.getAStarNode(NPC_START.x, y)) route.push_back(node);
    }
    append(route, grid.findRouteAStarNodes(ROAD_START.x, ROAD_START.y, ROAD_END.x, ROAD_END.y));
    for (int x = ALONG_FROM.x; x <= NPC_END_X; ++x) {
        if (AStarNode* node = grid.getAStarNode(x, ALONG_FROM.y)) route.push_back(node);
    }
    return route;
}

}  // namespace orvo
