// The build shop opening on its largest tab (its pieces and every card drawn into the run-time
// atlas, the cards laid out) and a frame drawn with it open, on the generated art and the real
// content. Targets: under 30 ms to open, under 10 ms a frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/blockSale/BlockSaleWindow.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kSource = FARM_SOURCE_DIR;

class BlockSaleBench {
public:
    BlockSaleBench() {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(clock_));
        orvo::SuperManager::resetForTests();
        orvo::Ticker::setInitialTime(0);
        orvo::SuperManager::ticker().start(0);
        const std::string failed = orvo::StoredTableFetcher::loadInto(orvo::DataManager::current(),
                                                                      kSource + "/content/tables/");
        if (!failed.empty()) throw std::runtime_error(failed);
        orvo::test::GeneratedArt::loadMainAtlas();
        orvo::test::GeneratedArt::loadIconAtlas();
        std::ifstream in(kSource + "/tests/fixtures/buildshop/player.json");
        me_.setSaveLocalStore(false);
        me_.reset(nlohmann::json::parse(in));
        frame_.player = &me_;
        display_.stage().addChild(frame_.root);
        orvo::SuperManager::installGameFrame(&frame_);
        orvo::SuperManager::windowManager().start(frame_);
    }
    ~BlockSaleBench() {
        orvo::SuperManager::windowManager().stop();
        frame_.scheduler.purge();
        display_.stage().removeChildren(0, -1, true);
        orvo::SuperManager::installGameFrame(nullptr);
        orvo::DataManager::current().clear();
        orvo::SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
    }

    void step(bool draw = true) {
        frame_.advance(kFrame);
        if (draw) display_.draw();
    }
    orvo::BlockSaleWindow* shop() {
        return orvo::ContainerHelper(frame_.scheduler).getChildByClass<orvo::BlockSaleWindow>(*frame_.layer);
    }
    // Opens the shop on its largest tab and steps (without drawing the screen) until its cards are
    // in; the frames it took.
    int openOnLargestTab() {
        orvo::SuperManager::windowManager().openBlockSaleWindow(largestTabEntry());
        int frames = 0;
        while (frames < 600 && !(shop() && shop()->phase() == orvo::Window::Phase::Started &&
                                 !shop()->gridContainer()->symbols().empty())) {
            step(false);
            ++frames;
        }
        return frames;
    }
    void closeAll() {
        orvo::SuperManager::windowManager().removeAllWindows();
        step();
    }

private:
    // An entry of the tab with the most cards.
    static std::shared_ptr<orvo::BlockSale> largestTabEntry() {
        std::vector<std::shared_ptr<orvo::BlockSale>> largest;
        for (const auto& tab : orvo::BlockSaleCatalog::tabs()) {
            auto sales = orvo::BlockSaleCatalog::salesOfType(tab.type);
            if (sales.size() > largest.size()) largest = std::move(sales);
        }
        return largest.empty() ? nullptr : largest.front();
    }

    platform::DisplayWindow display_{
        platform::DisplayOptions{platform::DisplayMode::Headless, "build shop bench", 1280, 720, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    orvo::test::GeneratedArt art_;
    orvo::test::ToolkitTestFrame frame_;
    orvo::Me me_{"build-shop-bench"};
};

// From the opener to the cards of the largest tab in place: loading, the atlas and the cards.
void BM_OpenOnLargestTab(benchmark::State& state) {
    BlockSaleBench bench;
    int frames = 0;
    for (auto _ : state) {
        frames = bench.openOnLargestTab();
        state.PauseTiming();
        bench.closeAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenOnLargestTab)->Unit(benchmark::kMillisecond);

// One frame of the game with the shop open on its largest tab: the scheduler and the drawing.
void BM_FrameWithShopOpen(benchmark::State& state) {
    BlockSaleBench bench;
    bench.openOnLargestTab();
    for (auto _ : state) bench.step();
    state.counters["cards"] = double(bench.shop() ? bench.shop()->gridContainer()->symbols().size() : 0);
}
BENCHMARK(BM_FrameWithShopOpen)->Unit(benchmark::kMillisecond);

}  // namespace
