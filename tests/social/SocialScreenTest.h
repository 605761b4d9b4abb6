#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ScriptedFacebook.h"
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/RenderTexture.h"
#include "platform/media/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/StageShot.h"
#include "tests/support/StoredTableFetcher.h"
#include "tests/support/WarningLog.h"
#include "toolkit/helper/Helper.h"
#include "ui/window/Window.h"

namespace orvo::test {

// The game frame of these screens: the test's frame that also counts the ways home.
class SocialTestFrame : public ToolkitTestFrame {
public:
    void goHome() override { ++homes; }
    int homes = 0;
};

// The item shop and the friend screens on a 1280 x 720 game: the small table set of
// tests/fixtures/social (its offers, the rest of the definitions from the game's content), its stored
// level-10 farm restored into a player whose journal writes into a local store of its own in a fresh
// folder, the window stack started and the art the build draws. No Facebook bridge is installed
// until a test installs its scripted one. Time moves only with advance, which also hands the
// finished picture downloads to their windows.
class SocialScreenTest : public ::testing::Test {
protected:
    static constexpr const char* PLAYER_ID = "social-screens";
    static constexpr const char* STORE_NAME = "social";
    static constexpr double FRAME_SECONDS = 0.02;

    static std::filesystem::path fixture(const std::string& name) {
        return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/social" / name;
    }

    void SetUp() override {
        ASSERT_TRUE(display.isOpen());
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), fixture("tables"),
                                               std::filesystem::path(FARM_SOURCE_DIR) / "content/tables"),
                  "");
        openStore();
        frame.player = me.get();
        SuperManager::installGameFrame(&frame);
        SuperManager::windowManager().start(frame);
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadScreenArt();
    }

    void TearDown() override {
        SuperManager::windowManager().stop();
        SuperManager::nativeBridge().facebookManager(nullptr);
        frame.root->removeChildren(0, -1, true);
        SuperManager::installGameFrame(nullptr);
        frame.scheduler.purge();
        frame.player = nullptr;
        me.reset();
        store.reset();
        std::filesystem::remove_all(storeDir);
        art.reset();
        DataManager::current().clear();
        UIManager::resetForTests();
        Helper::resetForTests();
        SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
    }

    // Frames of 20 ms until the time has passed; each frame first hands over the finished downloads.
    void advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += FRAME_SECONDS) {
            SuperManager::netManager().http().poll();
            gameClock->advance(static_cast<std::int64_t>(FRAME_SECONDS * 1000));
            frame.advance(FRAME_SECONDS);
        }
    }
    // Waits (in real time, the server being real) until no download is left, then runs a frame.
    void settleDownloads() {
        ASSERT_TRUE(SuperManager::netManager().http().runUntilIdle(10000));
        advance(FRAME_SECONDS);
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
    // A finger drawn from the point by dx, in steps, as a swipe.
    void drag(const platform::Point& from, double dx) {
        frame.touches.injectTouch(0, platform::TouchPhase::Began, from.x, from.y);
        for (int step = 1; step <= 5; ++step)
            frame.touches.injectTouch(0, platform::TouchPhase::Moved, from.x + dx * step / 5, from.y);
        frame.touches.injectTouch(0, platform::TouchPhase::Ended, from.x + dx, from.y);
    }

    template <class W>
    std::shared_ptr<W> openWindowOf() const {
        for (const auto& child : frame.layer->children())
            if (auto window = std::dynamic_pointer_cast<W>(child)) return window;
        return nullptr;
    }
    // Opens the window as its opener does and lets its show end.
    template <class W>
    std::shared_ptr<W> open(std::shared_ptr<W> window) {
        SuperManager::windowManager().openWindow(window);
        advance(0.5);
        return window;
    }
    int windowCount() const {
        int count = 0;
        for (const auto& child : frame.layer->children()) count += dynamic_cast<Window*>(child.get()) ? 1 : 0;
        return count;
    }

    ScriptedFacebook& installFacebook(bool signedIn) {
        facebook = std::make_shared<ScriptedFacebook>();
        facebook->open = signedIn;
        SuperManager::nativeBridge().facebookManager(facebook);
        return *facebook;
    }

    // The saved game as the device holds it: the store reopened from its file.
    nlohmann::json gameOnDisk() const { return platform::KeyValueStore::open(STORE_NAME, storeDir)->get(PLAYER_ID); }

    // Draws the whole screen over a grass-green ground, writes it beside the build for a look, and
    // gives the pixels to probe.
    // An empty name only draws, for probing.
    platform::BitmapData screenshot(const std::string& name = "") {
        return stageShot(*frame.stage, name.empty() ? std::filesystem::path() : screenshotsFile("social-" + name + ".png"));
    }

    bool warned(const std::string& part) const { return warnings.contains(part); }

    platform::DisplayWindow display{
        platform::DisplayOptions{platform::DisplayMode::Headless, "social screens", 64, 64, 0, 0, 0x000000}};
    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    SocialTestFrame frame;
    std::filesystem::path storeDir;
    std::unique_ptr<LocalStoreManager> store;
    std::unique_ptr<Me> me;
    std::unique_ptr<GeneratedArt> art;
    std::shared_ptr<ScriptedFacebook> facebook;
    WarningLog warnings;

private:
    void openStore() {
        static std::atomic<int> counter{0};
        storeDir = std::filesystem::temp_directory_path() /
                   ("farm-social-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        store = std::make_unique<LocalStoreManager>(STORE_NAME, storeDir);
        std::ifstream in(fixture("farm.json"));
        const auto saved = nlohmann::json::parse(in);
        store->setMyID(PLAYER_ID);
        store->addAllLog(saved);
        store->save();
        me = std::make_unique<Me>(PLAYER_ID);
        me->setLocalStore(store.get());
        me->reset(saved);
    }
};

}  // namespace orvo::test
