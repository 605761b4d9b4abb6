#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalStoreFolder.h"
#include "ScriptedGuildStore.h"
#include "ToolkitTestFrame.h"
#include "WindowTestRun.h"
#include "WindowTestTools.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/ManualClock.h"
#include "platform/display/TextField.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/asset/AssetFolder.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"

namespace orvo::test {

inline const std::string kGuildFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/guild";

inline nlohmann::json readGuildFixture(const std::string& name) {
    std::ifstream in(kGuildFixtures + "/" + name);
    return nlohmann::json::parse(in);
}

// A 1280 x 720 game on the manual clock at game second 1000 with the window stack started, the
// stored definitions (goods, a few special items, the parameters) and the stored saved game of a
// player of guild "g-1": 12 rice, 2 wheat, 3 cow feed, 2 time coupons, 500 coins and 20 diamonds.
// No guild store is installed unless a test installs the scripted one; the journal is off unless
// a test opens a local store.
class GuildTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartSecond = 1000;
    static constexpr const char* kPlayerID = "guild-player";

    void SetUp() override {
        run.start(gameClock, kStartSecond);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), kGuildFixtures + "/tables/"), "");
        AssetFolder::setPath(kGuildFixtures);
        me.setSaveLocalStore(false);
        me.reset(readGuildFixture("player.json"));
        frame.player = &me;
        WindowTestRun::install(frame);
    }

    void TearDown() override {
        GuildStore::install(nullptr);
        me.setLocalStore(nullptr);
        store.reset();
        run.stop(frame);
    }

    // The scripted store, installed for the rest of the test.
    ScriptedGuildStore& installStore() {
        scripted = std::make_shared<ScriptedGuildStore>();
        GuildStore::install(scripted);
        return *scripted;
    }

    // From here on every change is journalled into a local store of this test.
    void journal() {
        store = std::make_unique<LocalStoreManager>(GameConfig::SO_KEY, storeFolder.path());
        store->setMyID(me.objectId());
        store->addAllLog(me.toJSON());
        me.setLocalStore(store.get());
        me.setSaveLocalStore(true);
    }
    const nlohmann::json& image() const { return *store->myLog(); }

    static std::shared_ptr<Guild> storedGuild() { return Guild::create(readGuildFixture("guild.json")); }
    static WindowManager& windows() { return SuperManager::windowManager(); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    // Frames of 20 ms on the screen's scheduler and the game clock together.
    void settle(double seconds = 0.5) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
            frame.advance(kFrame);
            gameClock->advance(static_cast<std::int64_t>(kFrame * 1000));
        }
    }
    // Game time on by whole seconds, with the heartbeat ticking each of them.
    void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            gameClock->advance(1000);
            SuperManager::ticker().tick();
        }
        settle(0.1);
    }

    void tap(const platform::DisplayObject& target) { WindowTestTools::tap(frame, target); }
    void tapAt(double x, double y) { WindowTestTools::tapAt(frame, x, y); }
    std::vector<std::shared_ptr<Window>> openWindows() const { return WindowTestTools::windowsOn(frame); }
    template <typename W>
    std::shared_ptr<W> topWindowAs() const {
        return WindowTestTools::topWindowAs<W>(frame);
    }
    bool isOpen(const std::shared_ptr<Window>& window) const { return frame.layer->contains(window.get()); }
    // The question of the confirmation, or the text of the alert, on top; "" when neither is.
    std::string topDialogText() const {
        if (const auto confirm = topWindowAs<ConfirmWindow>()) return confirm->msg();
        if (const auto alert = topWindowAs<AlertWindow>()) return alert->text();
        return "";
    }
    // Opens the window as its opener does and lets it show.
    template <typename W>
    std::shared_ptr<W> open(const std::shared_ptr<W>& window) {
        windows().openWindow(window);
        settle();
        return window;
    }

    static constexpr double kFrame = 0.02;

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    ToolkitTestFrame frame;
    Me me{kPlayerID};
    WindowTestRun run;
    LocalStoreFolder storeFolder;
    std::unique_ptr<LocalStoreManager> store;
    std::shared_ptr<ScriptedGuildStore> scripted;
};

}  // namespace orvo::test
