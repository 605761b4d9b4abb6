// The factory window's tick, which runs on every second of the factory's map view while the window
// is open: the stored bakery with all four slots taken (one job running, three waiting), the window
// open on the stage. The target is far below a frame: under 0.2 ms a tick.
#include <benchmark/benchmark.h>

#include "BakeryScene.h"
#include "data/meta/Recipe.h"
#include "ui/factory/FactoryQueue.h"
#include "ui/factory/FactoryWindow.h"

namespace {

using orvo::test::BakeryScene;

void BM_FactoryWindowTickWithAFullQueue(benchmark::State& state) {
    BakeryScene scene;
    scene.build([] { orvo::AssetFolder::setPath(orvo::test::kFactoryFixtures.string()); });
    auto& me = scene.me();
    me.costItem("18_3", 100);
    me.costItem("70_2", 100);
    orvo::FactoryQueue queue(scene.bakeryLog(), me);
    while (queue.buySlot().done()) {
    }
    auto& bread = *orvo::DataManager::current().getDataByKeyAs<orvo::Recipe>("23_6");
    while (queue.queue(bread).done()) {
    }
    orvo::SuperManager::windowManager().openFactoryWindow(scene.bakery);
    scene.settle();
    const auto window = orvo::test::WindowTestTools::topWindowAs<orvo::FactoryWindow>(scene.frame);
    if (!window || scene.bakeryLog()->incompleteRecipeLogs().size() != 4) {
        state.SkipWithError("the bakery's window did not open on a full queue");
        return;
    }
    for (auto _ : state) window->tick();
    scene.tearDown();
}
BENCHMARK(BM_FactoryWindowTickWithAFullQueue)->Unit(benchmark::kMicrosecond);

}  // namespace
