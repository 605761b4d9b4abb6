#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "net/LocalStoreManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "tests/support/StoredTableFetcher.h"

namespace orvo::test {

inline std::filesystem::path progressFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/progress" / name;
}

// The small progress table set, the stored farm (level 3) restored into a player whose journal
// writes into a local store of its own, and a game frame that hands the player to the managers.
// The game clock stands at 2025-03-01 12:00 UTC and moves only by advanceGameTime.
class ProgressTest : public ::testing::Test {
protected:
    static constexpr std::int32_t SERVER_TIME = 1740830400;  // 2025-03-01 12:00:00 UTC
    static constexpr const char* PLAYER_ID = "progress-player";

    void SetUp() override {
        platform::AppRuntime::setCurrent(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(SERVER_TIME);
        SuperManager::ticker().start(static_cast<std::int32_t>(GameConfig::D_20150301));
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), progressFixture("tables")), "");
        previousSink = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
            if (level >= platform::LogLevel::Warning) warnings.emplace_back(message);
        });

        static std::atomic<int> counter{0};
        storeDir = std::filesystem::temp_directory_path() /
                   ("farm-progress-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        SuperManager::installGameFrame(&frame);
        restoreFarm();
    }

    void TearDown() override {
        SuperManager::installGameFrame(nullptr);
        frame.scheduler.purge();
        dropFarm();
        platform::setLogSink(previousSink);
        DataManager::current().clear();
        SuperManager::resetForTests();
        platform::AppRuntime::setCurrent(nullptr);
    }

    // A new player restored from the stored farm, with a fresh store: what a case of a table of
    // cases starts from.
    void restoreFarm() {
        dropFarm();
        store = std::make_unique<LocalStoreManager>("progress", storeDir);
        std::ifstream in(progressFixture("farm.json"));
        const auto saved = nlohmann::json::parse(in);
        store->setMyID(PLAYER_ID);
        store->addAllLog(saved);
        me = std::make_unique<Me>(PLAYER_ID);
        me->setLocalStore(store.get());
        me->reset(saved);
        frame.player = me.get();
    }

    void dropFarm() {
        frame.player = nullptr;
        me.reset();
        store.reset();
        std::filesystem::remove_all(storeDir);
    }

    std::int64_t now() const { return SuperManager::ticker().currentTime(); }
    void advanceGameTime(std::int64_t seconds) { gameClock->advance(seconds * 1000); }

    // The local store's image of the saved game, as the journal left it.
    const nlohmann::json& image() const { return *store->myLog(); }
    // The image's entry of a section; null when absent.
    nlohmann::json imageEntry(const std::string& section, const std::string& key) const {
        const auto& part = image().at(section);
        return part.contains(key) ? part.at(key) : nlohmann::json();
    }

    bool warned(const std::string& part) const {
        for (const auto& line : warnings) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    ToolkitTestFrame frame;
    std::filesystem::path storeDir;
    std::unique_ptr<LocalStoreManager> store;
    std::unique_ptr<Me> me;
    std::vector<std::string> warnings;
    platform::LogSink previousSink;
};

}  // namespace orvo::test
