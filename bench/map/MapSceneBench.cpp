// The level-30 farm (some 300 placed objects and the whole ground) on the map scene under its
// camera, headless on the software renderer at 1280 x 720: one frame, its update alone, building
// the farm, and the peak memory of the run. Its villagers pace before the home and its shop guests
// come and go, so that every frame has walkers gliding, turning and changing layers.
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/SuperManager.h"
#include "bench/support/HeadlessScreen.h"
#include "app/Ticker.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "manager/AssetHelperManager.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapBG.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/MapGrid.h"
#include "map/MapViewContainer.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/AssetFolder.h"

namespace {

using namespace orvo;

constexpr double FRAME_SECONDS = 1.0 / 60;
// Game time at which every shop guest of the farm is due.
constexpr std::int32_t GAME_TIME = 1000;
// A villager paces this many rows down from its home cell and back.
constexpr int PACE_ROWS = 4;
// The front guest of the line leaves and comes back this often.
constexpr double GUEST_TURN_SECONDS = 3;

template <class Helper>
void loadAtlas(Helper& helper, const std::string& folder, const std::string& fileName) {
    AssetFolder::setPath(folder);
    bool done = false;
    helper.loadByNames({fileName}, {}, [&done] { done = true; });
    for (int step = 0; step < 2000 && !done; ++step) helper.assetManager().advanceTime(0.016);
    if (!done) throw std::runtime_error("atlas " + fileName + " did not load");
}

// The farm on a headless window, standing in for the game manager.
class FarmScreen : public bench::HeadlessScreen {
public:
    FarmScreen() {
        loadArt();
        std::ifstream saved(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/core/level30-farm.json");
        player.reset(nlohmann::json::parse(saved));
        startMap();
        Ticker::setInitialTime(GAME_TIME);
        showFarm();
        scheduler.repeatCall([this] { turnShopLine(); }, GUEST_TURN_SECONDS);
    }

    // The farm as it looks a heartbeat after it is shown: the producing views show their records.
    void showFarm() {
        map->clear();
        map->show(&player);
        SuperManager::ticker().tick();
        map->setScale(0.75);
        const platform::Point yard = map->mapData().toViewPoint(20, 20);
        camera->moveToCenter(yard.x, yard.y);
        map->resizeAll();
        for (const auto& villager : map->finder().getChildrenByClass<NpcView>()) pace(villager, true);
    }

    // Walks the villager to the cell PACE_ROWS below its home (or back home), then the other way.
    void pace(const std::weak_ptr<NpcView>& weakVillager, bool out) {
        const auto villager = weakVillager.lock();
        if (!villager) return;
        const GridPoint home = villager->homePosition();
        const int toY = out ? home.y + PACE_ROWS : home.y;
        const auto route = map->mapGrid().findRouteAStarNodes(villager->gridX(), villager->gridY(), home.x, toY);
        if (route.empty()) return;
        villager->move(route, 1, [this, weakVillager, out] { pace(weakVillager, !out); });
    }

    // The guest at the front of the line walks out; a guest who has walked off comes in again.
    void turnShopLine() {
        ShopGuestManager& line = map->shopGuestManager();
        for (const auto& record : player.shopGuestLogger().allAs<ShopGuestLog>()) {
            if (!record->entered() && !line.findShopGuestViewByLog(record.get())) line.enterShopGuest(record);
        }
        const auto standing = line.guestsInLine();
        if (!standing.empty()) line.leaveShopGuest(standing.front()->shopGuestLog());
    }

    void update() {
        scheduler.advanceTime(FRAME_SECONDS);
        platform::WorldClock::shared()->advanceTime(FRAME_SECONDS);
    }

private:
    // The build's art, and the ground fixture while the build's map atlas has no ground.
    static void loadArt() {
        AssetHelperManager& assets = AssetHelperManager::current();
        const std::string built = std::string(FARM_BINARY_DIR) + "/assets";
        loadAtlas(assets.imgAsset(), built, "image_1.png");
        loadAtlas(assets.armatureAsset_0(), built, "armature_0.png");
        loadAtlas(assets.npcAsset_1(), built, "npc_ani_1.png");
        loadAtlas(assets.shopGuestAsset(), built, "shop_guest.png");
        loadAtlas(assets.mapAsset(), std::string(FARM_SOURCE_DIR) + "/tests/fixtures/map", "mapTile_3.png");
    }

};

FarmScreen& screen() {
    static FarmScreen farm;
    return farm;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_FarmFrame(benchmark::State& state) {
    FarmScreen& farm = screen();
    farm.window.renderer().resetDrawCalls();
    const int groundDrawsBefore = farm.map->mapBG().cacheDraws();
    for (auto _ : state) {
        farm.update();
        farm.window.draw();
    }
    state.counters["drawCalls/frame"] =
        benchmark::Counter(double(farm.window.renderer().drawCalls()), benchmark::Counter::kAvgIterations);
    state.counters["groundRedraws"] = double(farm.map->mapBG().cacheDraws() - groundDrawsBefore);
    state.counters["views"] = double(farm.map->viewStack().getAllChildren().size());
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FarmUpdate(benchmark::State& state) {
    FarmScreen& farm = screen();
    for (auto _ : state) farm.update();
}
BENCHMARK(BM_FarmUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame while the camera pans: the ground is drawn into its screen picture again each time.
void BM_FarmFramePanning(benchmark::State& state) {
    FarmScreen& farm = screen();
    double shift = 1;
    for (auto _ : state) {
        farm.map->setX(farm.map->x() + shift);
        shift = -shift;
        farm.map->hideOutsideBlockViews();
        farm.update();
        farm.window.draw();
    }
}
BENCHMARK(BM_FarmFramePanning)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ShowLevel30Farm(benchmark::State& state) {
    FarmScreen& farm = screen();
    for (auto _ : state) farm.showFarm();
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_ShowLevel30Farm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
