// The HUD's frame while its four gauges (coin, diamonds, silo, experience) tween to new values: the
// scheduler's step that moves the shown numbers and redraws bars and labels. It runs every frame
// after each gain, so it must stay a small part of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/StoredTableFetcher.h"
#include "ui/gnb/GNBContainer.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;
// Frames of one tween of 0.2 s; the gauges are sent on again before they arrive.
constexpr int kFramesPerRefresh = 10;

// The started HUD of a player of level 3 on the game's own content, with the build's art.
class HudBench {
public:
    HudBench() {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(clock_));
        orvo::SuperManager::resetForTests();
        orvo::Ticker::setInitialTime(1740830400);
        const std::string error =
            orvo::StoredTableFetcher::loadInto(orvo::DataManager::current(), fs::path(FARM_SOURCE_DIR) / "content/tables");
        if (!error.empty()) throw std::runtime_error(error);
        me_ = std::make_unique<orvo::Me>("bench");
        me_->reset(nlohmann::json{{"playerInfo", {{"lv", 3}}}, {"itemLog", {{"18_1", 10}, {"18_2", 500}, {"18_3", 20}}}});
        frame_.player = me_.get();
        orvo::SuperManager::installGameFrame(&frame_);
        orvo::test::GeneratedArt::loadHudPictures();
        hud_ = std::make_shared<orvo::GNBContainer>(720, [] {});
        frame_.root->addChild(hud_);
        hud_->start(*me_);
    }
    ~HudBench() {
        frame_.root->removeChildren(0, -1, true);
        hud_.reset();
        orvo::SuperManager::installGameFrame(nullptr);
        me_.reset();
        orvo::DataManager::current().clear();
        orvo::SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
    }

    // Every gauge on its way to another value, within the level's span and the silo's capacity.
    void refreshAll(int round) {
        const bool up = round % 2 == 0;
        hud_->refreshCoinGage(up ? 98765 : 500);
        hud_->refreshDiaGage(up ? 345 : 20);
        hud_->refreshInvenGage(up ? 20 : 2);
        hud_->refreshXpGage(up ? 40 : 10);
    }
    void frame() { frame_.advance(kFrameSeconds); }
    orvo::GNBContainer& hud() { return *hud_; }

private:
    platform::DisplayWindow display_{
        platform::DisplayOptions{platform::DisplayMode::Headless, "hud bench", 64, 64, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    orvo::test::GeneratedArt art_;
    orvo::test::ToolkitTestFrame frame_;
    std::unique_ptr<orvo::Me> me_;
    std::shared_ptr<orvo::GNBContainer> hud_;
};

// One frame's scheduler step with the four gauges tweening. Under 0.1 ms.
void BM_HudFrameWhileFourGaugesTween(benchmark::State& state) {
    HudBench bench;
    int frames = 0;
    int rounds = 0;
    for (auto _ : state) {
        if (frames++ % kFramesPerRefresh == 0) {
            state.PauseTiming();
            bench.refreshAll(rounds++);
            state.ResumeTiming();
        }
        bench.frame();
    }
    state.counters["coin shown"] = bench.hud().coinGage().showingValue;
}
BENCHMARK(BM_HudFrameWhileFourGaugesTween)->Unit(benchmark::kMicrosecond);

}  // namespace
