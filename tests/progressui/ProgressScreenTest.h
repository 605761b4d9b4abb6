#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "tests/support/StageShot.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/RenderTexture.h"
#include "platform/media/BitmapData.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/StoredFarm.h"
#include "tests/support/StoredTableFetcher.h"
#include "tests/support/WarningLog.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/helper/Helper.h"
#include "ui/symbol/GainSymbol.h"

namespace orvo::test {

inline std::filesystem::path progressScreenFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/progressui" / name;
}

// The HUD as the flying rewards and the gauge refreshes see it: one gauge per kind to aim at, and
// the count of refreshes each gauge received.
class CountingHud : public IGnbContainer {
public:
    CountingHud() {
        for (auto* gauge : {&xp, &coin, &dia}) hud->addChild(*gauge);
        coin->setX(600);
        dia->setX(900);
    }
    platform::DisplayObject& display() override { return *hud; }
    platform::DisplayObject& xpGage() override { return *xp; }
    platform::DisplayObject& coinGageBody() override { return *coin; }
    platform::DisplayObject& diaGageBody() override { return *dia; }
    void refreshXpGage(std::int64_t, double) override { ++refreshes; }
    void refreshCoinGage(std::int64_t, double) override {}
    void refreshDiaGage(std::int64_t, double) override {}
    void refreshInvenGage(std::int64_t, double) override {}

    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> xp = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> coin = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> dia = std::make_shared<platform::Sprite>();
    // One per refresh of all four gauges.
    int refreshes = 0;
};

// The progression screens on a 1280 x 720 game: the small table set of tests/fixtures/progressui,
// its stored farm (level 3) restored into a player whose journal writes into a local store of its
// own, the window stack started, a HUD to fly to, and the art, fonts and HUD pictures the build
// draws. The game clock stands at 2025-03-01 12:00 UTC and moves only with advance.
class ProgressScreenTest : public ::testing::Test {
protected:
    static constexpr std::int32_t SERVER_TIME = 1740830400;  // 2025-03-01 12:00:00 UTC
    static constexpr const char* PLAYER_ID = "progress-screens";
    static constexpr double FRAME_SECONDS = 0.02;

    void SetUp() override {
        ASSERT_TRUE(display.isOpen());
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(SERVER_TIME);
        SuperManager::ticker().start(static_cast<std::int32_t>(GameConfig::D_20150301));
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), progressScreenFixture("tables")), "");
        farm = std::make_unique<StoredFarm>(progressScreenFixture("farm.json"), "progressui", PLAYER_ID);
        frame.player = &farm->me();
        frame.gnb = &hud;
        frame.root->addChildAt(hud.hud, 0);
        SuperManager::installGameFrame(&frame);
        SuperManager::windowManager().start(frame);
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadScreenArt();
    }

    void TearDown() override {
        SuperManager::windowManager().stop();
        frame.root->removeChildren(0, -1, true);
        SuperManager::installGameFrame(nullptr);
        frame.scheduler.purge();
        frame.player = nullptr;
        farm.reset();
        art.reset();
        DataManager::current().clear();
        UIManager::resetForTests();
        Helper::resetForTests();
        SuperManager::resetForTests();
        processRuntime.restore();
    }

    // Frames of 20 ms until the time has passed; the game clock moves with them.
    void advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += FRAME_SECONDS) {
            gameClock->advance(static_cast<std::int64_t>(FRAME_SECONDS * 1000));
            frame.advance(FRAME_SECONDS);
        }
    }
    // The one-second heartbeat: the game clock moves a second and the tick registry runs.
    void heartbeat() {
        advance(1);
        SuperManager::ticker().tick();
    }

    void tap(const platform::Point& global) {
        frame.touches.injectTouch(0, platform::TouchPhase::Began, global.x, global.y);
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, global.x, global.y);
    }
    // A tap on the middle of the object as it stands on the screen.
    void tapOn(const platform::DisplayObject& object) {
        const auto bounds = object.getBounds(frame.stage.get());
        tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }

    std::int64_t now() const { return SuperManager::ticker().currentTime(); }
    Me& player() { return farm->me(); }
    // The local store's image of a saved entry, as the journal left it; null for an absent entry.
    nlohmann::json imageEntry(const std::string& section, const std::string& key) const {
        return farm->imageEntry(section, key);
    }

    bool warned(const std::string& part) const { return warnings.contains(part); }

    template <class W>
    std::shared_ptr<W> openWindowOf() const {
        for (const auto& child : frame.layer->children()) {
            if (auto window = std::dynamic_pointer_cast<W>(child)) return window;
        }
        return nullptr;
    }

    // The rewards flying to the HUD now, in the order they were sent.
    std::vector<std::shared_ptr<GainSymbol>> flyingRewards() const {
        std::vector<std::shared_ptr<GainSymbol>> found;
        for (const auto& child : frame.root->children())
            if (auto symbol = std::dynamic_pointer_cast<GainSymbol>(child)) found.push_back(symbol);
        return found;
    }

    // Draws the whole screen as it stands over a grass-green ground, writes it beside the build for a
    // look, and gives the pixels to probe.
    platform::BitmapData screenshot(const std::string& name) {
        return stageShot(*frame.stage, std::filesystem::path(FARM_BINARY_DIR) / ("progressui-" + name + ".png"));
    }
    // How many pixels of the box (in stage units) match.
    static int countPixels(const platform::BitmapData& shot, const platform::Rectangle& box,
                           const std::function<bool(std::uint32_t rgb)>& match) {
        int count = 0;
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x) count += match(shot.getPixel(x, y)) ? 1 : 0;
        return count;
    }
    static platform::Rectangle boundsOn(const platform::DisplayObject& object, const platform::DisplayObject& stage) {
        return object.getBounds(&stage);
    }

    platform::DisplayWindow display{
        platform::DisplayOptions{platform::DisplayMode::Headless, "progress screens", 64, 64, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
    ToolkitTestFrame frame;
    CountingHud hud;
    std::unique_ptr<StoredFarm> farm;
    std::unique_ptr<GeneratedArt> art;
    WarningLog warnings;

};

}  // namespace orvo::test
