// A frame's update while the map is busy with feedback: 100 gain icons popping out of objects and
// 20 floating texts rising over them, all on the map scene, headless at 1280 x 720. Each measured
// batch covers one second of frames, all icons and texts alive throughout; they are made and
// cleared between batches, outside the measured time.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/HeadlessScreen.h"
#include "data/DataQty.h"
#include "manager/AssetHelperManager.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/asset/AssetFolder.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/symbol/MapGainSymbol.h"

namespace {

using namespace orvo;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int FRAMES_PER_BATCH = 60;
constexpr int GAIN_ICONS = 100;
constexpr int FLOATING_TEXTS = 20;
// Batches per run: each makes 120 objects and plays 2.5 s of frames, far longer than it measures.
constexpr int BATCHES = 40;
// Longer than an icon's or a text's life: after it every one has gone.
constexpr double CLEAR_SECONDS = 1.5;

// The starting farm on the map scene, with the build's art for the icons.
class BusyMap : public bench::HeadlessScreen {
public:
    BusyMap() {
        loadArt();
        startMap();
        player.initStartingValues();
        map->show(&player);
    }

    // The icons of coins, experience and a crop, and the silo's refusal, spread over the scene.
    void fill() {
        const char* keys[] = {"18_1", "18_2", "70_1"};
        for (int i = 0; i < GAIN_ICONS; ++i) {
            auto symbol = MapGainSymbol::make(std::make_shared<DataQty>(keys[i % 3], 1 + i % 5));
            symbol->setPosition(200 + 9.0 * i, 300 + 3.0 * (i % 10));
            map->addChild(symbol);
        }
        for (int i = 0; i < FLOATING_TEXTS; ++i) map->showAlert("수확을 하기에 창고 공간이 부족합니다.", 300 + 40.0 * i, 400);
    }

    void update() {
        scheduler.advanceTime(FRAME_SECONDS);
        platform::WorldClock::shared()->advanceTime(FRAME_SECONDS);
    }

    int alive() const {
        int count = 0;
        for (const auto& child : map->children()) {
            if (std::dynamic_pointer_cast<MapGainSymbol>(child) || std::dynamic_pointer_cast<FloatingTextPanel>(child))
                ++count;
        }
        return count;
    }

private:
    static void loadArt() {
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        bool done = false;
        AssetHelperManager::current().start({}, [&done] { done = true; });
        for (int step = 0; step < 4000 && !done; ++step) AssetHelperManager::current().advanceTime(0.016);
        if (!done) throw std::runtime_error("the art did not load");
    }
};

void BM_FrameWithGainIconsAndFloatingTexts(benchmark::State& state) {
    static BusyMap busy;
    int alive = 0;
    int leftOver = 0;
    for (auto _ : state) {
        busy.fill();
        busy.update();  // every icon starts its pop on this first frame
        alive = busy.alive();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FRAMES_PER_BATCH; ++frame) busy.update();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / FRAMES_PER_BATCH);
        for (double cleared = 0; cleared < CLEAR_SECONDS; cleared += FRAME_SECONDS) busy.update();
        leftOver = busy.alive();
    }
    state.counters["alive"] = double(alive);
    // 0 when every icon and text ran its course and removed itself.
    state.counters["leftOver"] = double(leftOver);
}
BENCHMARK(BM_FrameWithGainIconsAndFloatingTexts)
    ->UseManualTime()
    ->Iterations(BATCHES)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
