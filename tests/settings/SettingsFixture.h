/*
 * Builds a small headless game for the settings tests and takes it down after each one. SetUp()
 * puts the clock, settings, atlas, player and store in place before it starts the window manager
 * on the frame, and TearDown() detaches the windows and the player before their owners go. In
 * between, nothing moves until a test calls step() or a helper built on it. The frame's counters
 * and the hand-answered Facebook bridge let a test decide when outside requests finish.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/IFacebookBridge.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/SoundManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/display/TextField.h"
#include "platform/media/BitmapData.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/startup/StartupTestFrame.h"
#include "tests/support/BodyHud.h"
#include "tests/support/StoredTableFetcher.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/ui/ContainerHelper.h"

namespace orvo::test {

// The start-up tests' headless display and layers, with a player and a HUD. What the windows ask of
// the game (saves, quitting, the Facebook session) is counted; saving and the Facebook steps then go
// on as the frame's own defaults do them.
class SettingsTestFrame : public StartupTestFrame {
public:
    IGnbContainer* gnbContainer() override { return gnb; }
    Me* me() override { return player; }

    void saveLocal() override {
        ++localSaves;
        IGameFrame::saveLocal();
    }
    // Unlike the saves and the Facebook steps, quitting and stopping the saves end here: the count
    // is the only effect, and the test goes on.
    void quit() override { ++quits; }
    void stopSaving() override { ++savingStops; }
    void login(BridgeCallback successFunc, BridgeCallback errorFunc) override {
        ++logins;
        IGameFrame::login(std::move(successFunc), std::move(errorFunc));
    }
    void logout(BridgeCallback successFunc, BridgeCallback errorFunc) override {
        ++logouts;
        IGameFrame::logout(std::move(successFunc), std::move(errorFunc));
    }

    // build/screenshots/settings-<name>.png, and the picture itself.
    platform::BitmapData shot(const std::string& name) {
        const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        window.saveScreenshot((folder / ("settings-" + name + ".png")).string());
        return window.snapshot();
    }

    // Neither pointer owns its object. The fixture keeps the player in me and clears this pointer
    // before releasing it; a HUD belongs to the test that sets it, and null means there is none.
    Me* player = nullptr;
    IGnbContainer* gnb = nullptr;
    int localSaves = 0;
    int quits = 0;
    int savingStops = 0;
    int logins = 0;
    int logouts = 0;
};

// A HUD with nothing but the experience gauge's "+" button.
class PlusButtonHud : public BodyHud {
public:
    platform::DisplayObject* plusXpBtn() override { return plusXp.get(); }

    // Exists from construction, so a test can set its visibility before a window is opened.
    std::shared_ptr<platform::Sprite> plusXp = std::make_shared<platform::Sprite>();
};

// A Facebook bridge whose session opens or stays shut as the test answers the pending request.
class FakeFacebook : public IFacebookBridge {
public:
    bool isSessionOpened() const override { return open; }
    bool isSupported() const override { return true; }
    // Only stores the callbacks; nothing is answered until answerLogin(). A second request before
    // that replaces the first one's callbacks.
    void login(BridgeCallback successFunc, BridgeCallback errorFunc) override {
        pendingSuccess = std::move(successFunc);
        pendingError = std::move(errorFunc);
    }
    // Answers before it returns, with the session already shut, so a callback that asks
    // isSessionOpened() gets false.
    void logout(BridgeCallback successFunc, BridgeCallback) override {
        open = false;
        if (successFunc) successFunc(nullptr);
    }
    // This and the three requests below call neither callback, so a caller waiting for an answer
    // keeps waiting.
    void getMe(BridgeCallback, BridgeCallback) override {}
    void inviteFriends(const std::string&, BridgeCallback, BridgeCallback) override {}
    void requestAppFriends(BridgeCallback, BridgeCallback) override {}
    void requestInvitableFriends(const std::string&, int, BridgeCallback, BridgeCallback) override {}

    // The sign-in dialog ends: opened, or refused with an error.
    void answerLogin(bool opened) {
        // Set before the callback runs, because the callback may ask for the session's state.
        open = opened;
        const BridgeCallback answer = opened ? pendingSuccess : pendingError;
        // Both slots are emptied before the call. A callback that starts another sign-in then
        // keeps its new callbacks, and a second answer without a new request does nothing.
        pendingSuccess = pendingError = nullptr;
        if (answer) answer(nullptr);
    }

    bool open = false;
    BridgeCallback pendingSuccess;
    BridgeCallback pendingError;
};

inline std::filesystem::path settingsFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/settings" / name;
}

// A missing or broken file makes parse() throw, so a test cannot go on with an empty fixture.
inline nlohmann::json readSettingsFixture(const std::string& name) {
    std::ifstream in(settingsFixture(name));
    return nlohmann::json::parse(in);
}

// The windows over the build's own art and the game's content tables, a local store in a fresh folder
// holding the player's saved game and setting, and the window manager started on the frame. Time runs
// by frames of the manual clock.
class SettingsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;
    static constexpr const char* kPlayerId = "-Kplayer0settings000";

    static void SetUpTestSuite() {
        // Runs once, before the suite's first test. The loader reports a failure as text, so an
        // empty string means success.
        const std::string failure = StoredTableFetcher::loadInto(
            DataManager::current(), std::filesystem::path(FARM_SOURCE_DIR) / "content" / "tables");
        ASSERT_EQ(failure, "");
    }

    void SetUp() override {
        // The manual clock goes in before the singletons are reset, so what is created afterwards
        // can take its time from it.
        processRuntime.install(std::make_shared<platform::AppRuntime>(clock));
        SuperManager::resetForTests();
        AppSettings settings;
        settings.dataDir = storeDir;
        // An override sees the data folder already filled in and can still change any setting,
        // since installing comes next.
        configure(settings);
        SuperManager::installAppSettings(settings);
        Ticker::setInitialTime(1'700'000'000);
        SuperManager::ticker().start(0);

        AssetFolder::setPath((std::filesystem::path(FARM_BINARY_DIR) / "assets").string());
        AssetHelperManager::resetForTests();
        loadMainAtlas();

        me = std::make_unique<Me>(kPlayerId);
        me->reset(readSettingsFixture("player.json"));
        LocalStoreManager& store = SuperManager::localStoreManager();
        store.setMyID(kPlayerId);
        store.addAllLog(me->toJSON());
        store.data(LocalStoreManager::ID_KEY, kPlayerId);
        // The two volumes differ on purpose for the tests: a switch that shows ON over the music's
        // 0 cannot be following the stored value.
        store.data(LocalStoreManager::SETTING_KEY,
                   nlohmann::json{{"lang", "ko"}, {"bgmVolume", 0}, {"effectVolume", 1}});
        // Flushes, so the disk has a known starting copy to compare with before a test changes
        // anything.
        store.save();
        // Set before the frame is installed and the windows start, so me() already returns the
        // player when they first ask.
        frame.player = me.get();

        SuperManager::installGameFrame(&frame);
        windows().start(frame);
    }

    void TearDown() override {
        windows().removeAllWindows();
        windows().stop();
        // Drops what is still scheduled before the player and the singletons go, so no leftover
        // callback can run on them.
        frame.scheduler.purge();
        // Overlays and notices put on the stage above the root.
        const auto onStage = frame.window.stage().children();
        // Walks a copy of the child list, since removeChild() changes the original during the
        // loop. The root stays, as it belongs to the frame.
        for (const auto& child : onStage)
            if (child != frame.root) frame.window.stage().removeChild(child.get(), true);
        // Cleared before me is released, so the frame never points to a dead player.
        frame.player = nullptr;
        SuperManager::resetForTests();
        me.reset();
        AssetHelperManager::resetForTests();
        UIManager::resetForTests();
        platform::WorldClock::shared()->clear();
        processRuntime.restore();
        std::error_code ignored;
        // The error_code form does not throw, so a folder that cannot be deleted does not fail the
        // test.
        std::filesystem::remove_all(storeDir, ignored);
    }

    // The settings of the run before they are installed.
    virtual void configure(AppSettings&) {}

    static WindowManager& windows() { return WindowManager::current(); }

    void loadMainAtlas() {
        TextureAssetHelper& main = AssetHelperManager::current().mainAsset();
        bool done = false;
        main.loadByNames({"main.png"}, {}, [&done] { done = true; });
        // Loading finishes only as the asset manager's time advances, so it is pumped by hand for
        // at most 100 * 0.016 = 1.6 seconds of simulated time.
        for (int i = 0; i < 100 && !done; ++i) main.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << "the build's main atlas";
    }

    // One frame: the network first (answers arrive between frames), then the scheduler and the display.
    void step(double seconds = kFrame) {
        pumpNetwork();
        // The clock counts whole milliseconds, so the value is rounded: 0.02 s gives 20.5, cut to
        // 20. A bare cast would lose a millisecond whenever the product fell just below a whole
        // number.
        clock->advance(std::int64_t(seconds * 1000 + 0.5));
        frame.scheduler.advanceTime(seconds);
        platform::WorldClock::shared()->advanceTime(seconds);
        frame.window.advanceTime(seconds);
    }
    void runFor(double seconds) {
        // The small tolerance absorbs the rounding error of adding 0.02 repeatedly, so runFor(1)
        // makes 50 frames and not a 51st.
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) step();
    }
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last frame. The limit is in simulated seconds: 30 means about 1500 frames.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        for (double passed = 0; passed < maxSeconds; passed += kFrame) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Does nothing here; a derived fixture can deliver its waiting answers in it, and step() calls
    // it before time moves.
    virtual void pumpNetwork() {}

    // Null when the layer holds no such window, which is how the tests see that one has closed.
    template <typename W>
    W* top() {
        return ContainerHelper(frame.scheduler).getChildByClass<W>(*frame.layer);
    }
    // A window is on the layer before it has finished opening, so this waits for the phase as
    // well. On a timeout the expectation fails and the result may be null.
    template <typename W>
    W* startedTop() {
        EXPECT_TRUE(runUntil([this] { return top<W>() && top<W>()->phase() == Window::Phase::Started; }));
        return top<W>();
    }

    // The copy in memory, which can be ahead of the disk until a flush.
    nlohmann::json storedSetting() { return SuperManager::localStoreManager().data(LocalStoreManager::SETTING_KEY); }

    // Every text a display tree shows, in drawing order.
    static void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
        // A hidden object ends the walk for its whole subtree, so the label on a switch's hidden
        // button is not reported.
        if (!object.visible()) return;
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) out.push_back(field->text());
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) collectTexts(*child, out);
        }
    }
    static std::vector<std::string> shownTexts(const platform::DisplayObject& object) {
        std::vector<std::string> out;
        collectTexts(object, out);
        return out;
    }
    // Compares whole texts: "ADMIN" does not match a field that reads "ADMIN OFF".
    static bool shows(const platform::DisplayObject& object, const std::string& text) {
        const auto texts = shownTexts(object);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
    // The process id and the test's name keep test processes that run side by side out of each
    // other's store.
    const std::filesystem::path storeDir = std::filesystem::temp_directory_path() /
                                           ("farm-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsTestFrame frame;
    std::unique_ptr<Me> me;
};

}  // namespace orvo::test
