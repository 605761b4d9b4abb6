#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "StartupTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/IStartupHost.h"
#include "manager/LogManager.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "net/StoreRestoreHost.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/skeleton/WorldClock.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/TestHttp.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/ui/ContainerHelper.h"

namespace orvo::test {

// The start-up screens over the build's own art: the frame installed, the window manager started,
// the shared loaders fresh, and time moved on by frames.
class StartupScreenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    StartupScreenTest() {
        SuperManager::installGameFrame(&frame);
        windows.start(frame);
        AssetFolder::setPath((std::filesystem::path(FARM_BINARY_DIR) / "assets").string());
        AssetHelperManager::resetForTests();
        DataManager::current().clear();
        Ticker::setInitialTime(0);
    }

    ~StartupScreenTest() override {
        windows.removeAllWindows();
        platform::WorldClock::shared()->clear();
        // The fonts the asset loader registered belong to its run, as does the rest of it.
        for (const char* font : {FontEmbed::ENG_STROKE, FontEmbed::ENG_PLAIN, FontEmbed::GNB_NUM_PLAIN,
                                 FontEmbed::GNB_NUM_STROKE})
            platform::TextField::unregisterBitmapFont(font);
        AssetHelperManager::resetForTests();
        DataManager::current().clear();
        SuperManager::installGameFrame(nullptr);
    }

    // One frame: the network first (answers arrive between frames), then the shared scheduler, the
    // asset loaders and the skeletal clock, as the game's main loop runs them.
    void step(double seconds = kFrame) {
        pumpNetwork();
        frame.scheduler.advanceTime(seconds);
        if (advanceAssets) AssetHelperManager::current().advanceTime(seconds);
        platform::WorldClock::shared()->advanceTime(seconds);
        frame.window.advanceTime(seconds);
    }
    void runFor(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) step();
    }
    // Frames until done() holds, for at most maxSeconds of game time; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 60) {
        for (double passed = 0; passed < maxSeconds; passed += kFrame) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // The topmost window of that class on the window layer, or null.
    template <typename W>
    W* top() {
        return ContainerHelper(frame.scheduler).getChildByClass<W>(*frame.layer);
    }
    template <typename W>
    bool isStarted() {
        W* window = top<W>();
        return window && window->phase() == Window::Phase::Started;
    }

    virtual void pumpNetwork() {}

    StartupTestFrame frame;
    // Off: the shared asset loader stands still, so whatever waits for it waits.
    bool advanceAssets = true;
    WindowManager windows;
};

// The whole start-up against a real farm-server on loopback with the game's content, a local store in
// a fresh folder, and a player that is new unless a test says otherwise. Network answers arrive
// within the frame in which they are asked for, so game time runs the same on every machine.
class StartupServerTest : public StartupScreenTest {
protected:
    explicit StartupServerTest(FarmServerOptions options = {}) : server(std::move(options)) { usePlayer(""); }

    // The screens go before the player and the network pieces they were handed.
    ~StartupServerTest() override {
        windows.removeAllWindows();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }

    // Makes the player with that id ("" for a new player) and its restore queue.
    void usePlayer(const std::string& id) {
        logManager.reset();
        restoreHost.reset();
        me = std::make_unique<Me>(id);
        me->setLocalStore(&store);
        restoreHost = std::make_unique<StoreRestoreHost>(store, *me);
        logManager = std::make_unique<LogManager>(*net, frame.scheduler, *restoreHost);
    }

    void pumpNetwork() override {
        ASSERT_TRUE(http->runUntilIdle(20000)) << "requests still pending";
        store.poll();
    }

    // The database node as the server holds it, read around the game's client.
    nlohmann::json readNode(const std::string& path) { return test::readNode(server, path); }

    class Host : public IStartupHost {
    public:
        explicit Host(StartupServerTest& test) : test_(test) {}
        Me& localPlayer() override { return *test_.me; }
        std::string language() const override { return test_.language; }
        std::string gameServer() const override { return test_.server.baseUrl(); }
        WindowManager& windowManager() override { return test_.windows; }
        LocalStoreManager& localStore() override { return test_.store; }
        NetManager& netManager() override { return *test_.net; }
        LogManager& logManager() override { return *test_.logManager; }
        TableFetcher& tableFetcher() override { return test_.fetcher; }

    private:
        StartupServerTest& test_;
    };

    static std::filesystem::path freshStoreDir() {
        static int count = 0;
        return std::filesystem::temp_directory_path() /
               ("farm-startup-store-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    }
    static NetManager::Config databaseOf(const FarmServerProcess& server) {
        NetManager::Config config;
        config.database.baseUrl = server.baseUrl();
        config.database.secret = server.secret();
        return config;
    }

    FarmServerProcess server;
    std::string language = "ko";
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    std::unique_ptr<NetManager> net = std::make_unique<NetManager>(http, databaseOf(server));
    HttpTableFetcher fetcher{*http};
    std::filesystem::path storeDir = freshStoreDir();
    LocalStoreManager store{"orvo", storeDir};
    std::unique_ptr<Me> me;
    std::unique_ptr<StoreRestoreHost> restoreHost;
    std::unique_ptr<LogManager> logManager;
    Host host{*this};
};

}  // namespace orvo::test
