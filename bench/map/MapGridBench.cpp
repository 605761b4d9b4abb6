// Route searches on the farm's grid with the starting farm laid out on it, and the memory the grid
// model takes.
#include "AllocationCounter.h"
#include "FarmGrid.h"
#include "astar/AStarTree.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/Fence.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/Salesman.h"
#include "data/block/ShopGuest.h"
#include "data/block/Train.h"
#include "data/block/Truck.h"
#include "data/meta/MapPreset.h"
#include "map/MapData.h"
#include "map/MapGrid.h"
#include "tests/support/StoredTableFetcher.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using orvo::Block;
using orvo::MapGrid;

bool walks(const Block& block) {
    return dynamic_cast<const orvo::Npc*>(&block) || dynamic_cast<const orvo::Animal*>(&block) ||
           dynamic_cast<const orvo::ShopGuest*>(&block) || dynamic_cast<const orvo::Truck*>(&block) ||
           dynamic_cast<const orvo::Train*>(&block) || dynamic_cast<const orvo::Pet*>(&block) ||
           dynamic_cast<const orvo::Salesman*>(&block);
}

void block(MapGrid& grid, const std::shared_ptr<Block>& block, int gridX, int gridY) {
    if (block && !walks(*block)) grid.setAreaWalkable(gridX, gridY, block->w(), block->h(), false);
}

void loadContent() {
    orvo::StoredTableFetcher tables(std::string(FARM_SOURCE_DIR) + "/content/tables/");
    orvo::DataLoader loader(tables, "http://game.test/0.1/json/", orvo::DataManager::current(),
                            orvo::DataClassRegistry::standard());
    bool completed = false;
    std::string error = "the loader never finished";
    loader.start({}, [&] { completed = true; }, [&](const std::string& message) { error = message; });
    tables.deliverAll();
    if (!completed) throw std::runtime_error("content: " + error);
}

// The starting farm as the map scene lays it out: the default fences with the path cells beside
// them, every map preset (a new player has them all), the new save's placed objects, then the row
// of the shop guests made walkable again.
std::unique_ptr<MapGrid> layOutStartingFarm() {
    loadContent();
    const orvo::DataManager& data = orvo::DataManager::current();
    const orvo::MapData map = orvo::test::farmMapData();
    auto grid = std::make_unique<MapGrid>(map);
    orvo::test::markRoads(*grid, map);

    const auto fence = data.getData<orvo::Fence>(7);
    for (int y = 1; y <= 31; y += 2) {
        if (y == 5 || y == 7) continue;
        block(*grid, fence, -1, y);
        for (const auto& [x, dy] : {std::pair{-2, 0}, {-2, 1}, {-1, 0}, {-1, 1}}) {
            if (orvo::AStarNode* node = grid->getAStarNode(x, y + dy)) node->setWalkable(false);
        }
    }
    for (const auto& preset : data.getAllDataAs<orvo::MapPreset>()) block(*grid, preset->block(), preset->gridX(), preset->gridY());

    std::ifstream saved(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/core/starting-farm.json");
    for (const auto& [key, record] : nlohmann::json::parse(saved).at("mapLog").items()) {
        block(*grid, data.getDataByKeyAs<Block>(record.at("b").get<std::string>()), record.at("x"), record.at("y"));
    }
    for (int x = -10; x <= 4; ++x) grid->getAStarNode(x, -1)->setWalkable(true);
    return grid;
}

MapGrid& startingFarmGrid() {
    static const std::unique_ptr<MapGrid> grid = layOutStartingFarm();
    return *grid;
}

void searchRoute(benchmark::State& state, int fromX, int fromY, int toX, int toY, bool reachable) {
    MapGrid& grid = startingFarmGrid();
    std::size_t length = 0;
    for (auto _ : state) {
        const auto route = grid.findRouteAStarNodes(fromX, fromY, toX, toY);
        length = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    if ((length > 0) != reachable) state.SkipWithError(reachable ? "no route found" : "a route was found");
    state.counters["cells"] = double(length);
    std::size_t unwalkable = 0;
    for (const orvo::AStarNode* node : grid.aStarTree().getAll()) unwalkable += !node->walkable();
    state.counters["unwalkable"] = double(unwalkable);
}

void BM_RouteEntryToOutingEnd(benchmark::State& state) {
    searchRoute(state, orvo::MapData::ENTRY_CELL.x, orvo::MapData::ENTRY_CELL.y, 10, 10, true);
}
BENCHMARK(BM_RouteEntryToOutingEnd)->Unit(benchmark::kMicrosecond);

// The main road runs on to row 53, below the grid; its last row on the grid is 48.
void BM_RouteMainRoadEndToEntry(benchmark::State& state) {
    searchRoute(state, -5, 48, orvo::MapData::ENTRY_CELL.x, orvo::MapData::ENTRY_CELL.y, true);
}
BENCHMARK(BM_RouteMainRoadEndToEntry)->Unit(benchmark::kMicrosecond);

// The first garage's truck leaving down the main road.
void BM_RouteTruckDownTheMainRoad(benchmark::State& state) { searchRoute(state, -5, -5, -5, 44, true); }
BENCHMARK(BM_RouteTruckDownTheMainRoad)->Unit(benchmark::kMicrosecond);

// The shop guests' way out: from the front of the line to where they vanish.
void BM_RouteShopLineExit(benchmark::State& state) { searchRoute(state, -5, 8, -4, 30, true); }
BENCHMARK(BM_RouteShopLineExit)->Unit(benchmark::kMicrosecond);

// A cell inside the home is never reached: the search visits every cell reachable from the entry.
void BM_RouteToUnreachableGoal(benchmark::State& state) {
    searchRoute(state, orvo::MapData::ENTRY_CELL.x, orvo::MapData::ENTRY_CELL.y, 2, 2, false);
}
BENCHMARK(BM_RouteToUnreachableGoal)->Unit(benchmark::kMicrosecond);

void BM_RouteAcrossAnOpenTree(benchmark::State& state) {
    orvo::AStarTree tree(0, 0, 99, 49);
    std::size_t length = 0;
    for (auto _ : state) {
        const auto route = tree.solve(0, 0, 99, 49);
        length = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["cells"] = double(length);
}
BENCHMARK(BM_RouteAcrossAnOpenTree)->Unit(benchmark::kMicrosecond);

// Bytes allocated while the grid model is built (all of it is kept but the deque's small index
// growth), plus the object itself.
void BM_GridModelMemory(benchmark::State& state) {
    const orvo::MapData map = orvo::test::farmMapData();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = orvo::bench::allocatedBytes();
        const auto grid = std::make_unique<MapGrid>(map);
        bytes = orvo::bench::allocatedBytes() - before;
        benchmark::DoNotOptimize(grid.get());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["nodes"] = double(MapGrid(map).aStarTree().getAll().size());
}
BENCHMARK(BM_GridModelMemory)->Unit(benchmark::kMicrosecond);

// The scene's road marking holds a scratch tree over twice the bounds while it starts.
void BM_RoadScratchTreeMemory(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = orvo::bench::allocatedBytes();
        const auto roads = std::make_unique<orvo::AStarTree>(-20, -40, 96, 96);
        bytes = orvo::bench::allocatedBytes() - before;
        benchmark::DoNotOptimize(roads.get());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RoadScratchTreeMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
