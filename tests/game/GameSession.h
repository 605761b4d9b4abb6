#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppSettings.h"
#include "app/GameManager.h"
#include "app/Orvo.h"
#include "app/QuenbyAOS.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "manager/TutorialManager.h"
#include "data/DataManager.h"
#include "data/item/Param.h"
#include "data/meta/Level.h"
#include "log/Me.h"
#include "manager/TutorialManager.h"
#include "manager/AssetHelperManager.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "tester/TutorialDriver.h"
#include "tutorial/TFunc.h"
#include "net/LocalStoreManager.h"
#include "net/NetCon.h"
#include "net/NetManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/StageShot.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchProcessor.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/InstalledRuntime.h"
#include "tests/support/TestHttp.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/ui/ContainerHelper.h"
#include "app/MyGameRoutine.h"
#include "platform/skeleton/Armature.h"
#include "ui/celebration/WordWindow.h"
#include "ui/window/AgreementWindow.h"
#include "ui/window/LogoWindow.h"
#include "ui/window/Window.h"

namespace orvo::test {

// One run of the whole game in this process, as build/bin/farm runs it: the document class on a
// headless display of the given size, its main loop on a manual clock, against a farm-server, with the
// local store in a folder of the test's. Time moves only by frames, and every network answer arrives
// within the frame in which it is asked for, so a session replays exactly. A second session on the same
// folder is the next start of the game.
class GameSession {
public:
    static constexpr std::int64_t FRAME_MS = 20;

    struct Options {
        bool developer = false;
        std::string language = "ko";
        Orvo::Viewport viewport{};
        // The credential of the game server's administrator commands.
        std::string developerCredential = "";
    };

    GameSession(const FarmServerProcess& server, std::filesystem::path dataDir, Options options)
        : options_(options), dataDir_(std::move(dataDir)) {
        AppSettings settings;
        settings.gameServer = server.baseUrl();
        settings.database = server.baseUrl();
        settings.databaseSecret = server.secret();
        settings.dataDir = dataDir_;
        settings.headless = true;
        settings.developer = options.developer;
        settings.developerCredential = options.developerCredential;
        settings.language = options.language;
        SuperManager::installAppSettings(std::move(settings));
        runtime_->setDeveloperBuild(options.developer);
        processRuntime_.install(runtime_);
        AssetFolder::setPath((std::filesystem::path(FARM_BINARY_DIR) / "assets").string());
        Ticker::setInitialTime(0);
        app_ = std::make_unique<QuenbyAOS>(SuperManager::appSettings(), runtime_, options.viewport);
        app_->start();
    }

    // The run ends as the game's would: the exit event (the game saves), then the store is flushed.
    ~GameSession() {
        if (!ended_) end();
        SuperManager::resetForTests();
        app_.reset();
        // The remoting pool is the process's: its idle connections were made on this run's HTTP
        // client and runtime, which go with the run.
        NetCon::resetForTests();
        platform::WorldClock::shared()->clear();
        for (const char* font : {FontEmbed::ENG_STROKE, FontEmbed::ENG_PLAIN, FontEmbed::GNB_NUM_PLAIN,
                                 FontEmbed::GNB_NUM_STROKE})
            platform::TextField::unregisterBitmapFont(font);
        AssetHelperManager::resetForTests();
        UIManager::resetForTests();
        DataManager::current().clear();
        Ticker::setInitialTime(0);
        processRuntime_.restore();
    }

    void end() {
        ended_ = true;
        runtime_->notifyExiting();
        SuperManager::localStoreManager().save();
    }

    // One frame: the answers of the requests asked for so far, then the loop on the manual clock.
    void step(std::int64_t ms = FRAME_MS) {
        ASSERT_TRUE(SuperManager::netManager().http().runUntilIdle(20000)) << "requests still pending";
        app_->loop().advance(*clock_, ms, ms);
    }
    void runFor(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += FRAME_MS / 1000.0) step();
    }
    // Frames until done() holds, for at most maxSeconds of game time; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 60) {
        for (double passed = 0; passed < maxSeconds; passed += FRAME_MS / 1000.0) {
            if (done()) return true;
            step();
        }
        return done();
    }

    void tap(double x, double y) {
        platform::TouchProcessor& touches = app_->display().touchProcessor();
        touches.injectTouch(0, platform::TouchPhase::Began, x, y);
        touches.injectTouch(0, platform::TouchPhase::Ended, x, y);
    }
    // A tap on the middle of what the object shows, in stage pixels.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle bounds = object.getBounds(nullptr);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // ---- What a new player does ----

    // Waits for the logo's animation and taps it away.
    void tapAwayTheLogo() {
        ASSERT_TRUE(runUntil([this] {
            LogoWindow* logo = top<LogoWindow>();
            return logo && logo->armature() && logo->armature()->animation().isPlaying();
        }, 20));
        tap(640 * game().ratio(), 360 * game().ratio());
    }
    // Agrees to both documents and starts.
    void agree() {
        ASSERT_TRUE(runUntil([this] { return isStarted<AgreementWindow>(); }, 30));
        AgreementWindow* agreement = top<AgreementWindow>();
        tap(*agreement->termsButton());
        tap(*agreement->policyButton());
        tap(*agreement->startButton());
    }
    // Plays the tutorial as a player would, with the game's tutorial driver (words read to their
    // end, what the arrow points at tapped, pointed tools stroked), until free play has begun and no
    // row has run for a while: the chains a new player's first start opens one after another are all
    // played. The touches made.
    int closeDialoguesUntilFreePlay(double maxSeconds = 1800) {
        TutorialDriver driver(app_->loop(), app_->display().touchProcessor());
        double idleSeconds = 0;
        const bool reached = runUntil([&] {
            const auto& step = SuperManager::tutorialManager().currentStep();
            idleSeconds = (step && step->isLive()) || !inFreePlay() ? 0 : idleSeconds + FRAME_MS / 1000.0;
            return driver.failed() || idleSeconds >= TUTORIAL_IDLE_SECONDS;
        }, maxSeconds);
        const TutorialPtr& row = SuperManager::tutorialManager().currentTutorial();
        // The screen the player was left on, for a look at what stopped the tutorial.
        if (driver.failed())
            stageShot(app_->display().stage(), screenshotsFile("tutorial-stopped-" + std::to_string(row ? row->id() : 0) + ".png"));
        EXPECT_TRUE(reached && !driver.failed())
            << (driver.failed() ? driver.failure() : "free play did not begin") << " after " << driver.touches()
            << " touches, in row " << (row ? row->id() : 0);
        return driver.touches();
    }
    // How long no tutorial row runs in free play before the tutorial counts as played.
    static constexpr double TUTORIAL_IDLE_SECONDS = 3;
    bool inFreePlay() { return SuperManager::ticker().contains(game().gameRoutine().get()); }

    GameManager& game() { return SuperManager::gameManager(); }
    Orvo& app() { return *app_; }
    platform::ManualClock& clock() { return *clock_; }
    // The topmost window of that class on the window layer, or null.
    template <typename W>
    W* top() {
        return ContainerHelper(game().juggler()).getChildByClass<W>(game().windowContainer());
    }
    template <typename W>
    bool isStarted() {
        W* window = top<W>();
        return window && window->phase() == Window::Phase::Started;
    }

    // build/screenshots/session-<name>.png; its path.
    std::string screenshot(const std::string& name) {
        const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / ("session-" + name + ".png")).string();
        app_->display().saveScreenshot(file);
        IGnbContainer* hud = game().gnbContainer();
        expectScreenPasses("session-" + name + ".png", app_->display().stage(),
                           ScreenLayers{&game().windowContainer(), hud ? &hud->display() : nullptr, game().mapView()});
        return file;
    }

private:
    Options options_;
    std::filesystem::path dataDir_;
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::AppRuntime> runtime_ = std::make_shared<platform::AppRuntime>(clock_);
    InstalledRuntime processRuntime_;
    std::unique_ptr<Orvo> app_;
    bool ended_ = false;
};

// A saved game of the fixtures (a path under tests/fixtures).
inline nlohmann::json readFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures" / name);
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(saved.is_object()) << name;
    return saved;
}

// The player's experience set to the whole span of the level (as a harvest that fills the bar
// leaves it): a level-up then has the span to spend.
inline void gatherLevelSpan(Me& me) {
    const auto level = DataManager::current().getLevel(int(me.lv()));
    ASSERT_TRUE(level) << "level " << me.lv();
    me.itemLogger().addDataQty(Param::XP_KEY, std::int64_t(level->xpGap()) - me.xp());
}

// A fresh farm-server and data folder for each test; sessions come and go on them.
class GameServerTest : public ::testing::Test {
protected:
    explicit GameServerTest(FarmServerOptions options = {}) : server(std::move(options)), dataDir(freshDataDir()) {}
    ~GameServerTest() override {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    GameSession& startSession(GameSession::Options options = {}) {
        session.reset();
        session = std::make_unique<GameSession>(server, dataDir, options);
        return *session;
    }

    // A returning player whose saved game (a fixture under tests/fixtures) is in the store, started
    // (in a developer run unless asked otherwise: no logo) and played on to free play.
    GameSession& startInFreePlay(const std::string& fixture = "game/free-play-farm.json",
                                 GameSession::Options options = {true}) {
        storeSavedGame(RETURNING_ID, readFixture(fixture));
        GameSession& game = startSession(options);
        if (!options.developer) game.tapAwayTheLogo();
        EXPECT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30)) << "free play did not begin";
        return game;
    }
    void storeSavedGame(const std::string& id, const nlohmann::json& savedGame) {
        LocalStoreManager store("orvo", dataDir);
        store.data(LocalStoreManager::ID_KEY, id);
        store.data(id, savedGame);
        store.save();
    }

    static constexpr const char* RETURNING_ID = "-NreturningPlayer000";

    // The database node as the server holds it, read around the game's client.
    nlohmann::json readNode(const std::string& path) {
        const TestHttpResponse answer = testHttp("GET", server.authUrl(path));
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    static std::filesystem::path freshDataDir() {
        static int count = 0;
        return std::filesystem::temp_directory_path() /
               ("farm-game-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    }

    FarmServerProcess server;
    std::filesystem::path dataDir;
    std::unique_ptr<GameSession> session;
};

}  // namespace orvo::test
