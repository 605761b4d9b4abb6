#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "tests/support/StoredFarm.h"
#include "tests/support/StoredTableFetcher.h"
#include "tests/support/WarningLog.h"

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
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(SERVER_TIME);
        SuperManager::ticker().start(static_cast<std::int32_t>(GameConfig::D_20150301));
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), progressFixture("tables")), "");
        SuperManager::installGameFrame(&frame);
        restoreFarm();
    }

    void TearDown() override {
        SuperManager::installGameFrame(nullptr);
        frame.scheduler.purge();
        dropFarm();
        DataManager::current().clear();
        SuperManager::resetForTests();
        processRuntime.restore();
    }

    // A new player restored from the stored farm, with a fresh store: what a case of a table of
    // cases starts from.
    void restoreFarm() {
        dropFarm();
        farm = std::make_unique<StoredFarm>(progressFixture("farm.json"), "progress", PLAYER_ID);
        me = &farm->me();
        frame.player = me;
    }

    void dropFarm() {
        frame.player = nullptr;
        me = nullptr;
        farm.reset();
    }

    std::int64_t now() const { return SuperManager::ticker().currentTime(); }
    void advanceGameTime(std::int64_t seconds) { gameClock->advance(seconds * 1000); }

    // The local store's image of the saved game, as the journal left it.
    const nlohmann::json& image() const { return farm->image(); }
    // The image's entry of a section; null when absent.
    nlohmann::json imageEntry(const std::string& section, const std::string& key) const {
        return farm->imageEntry(section, key);
    }

    bool warned(const std::string& part) const { return warnings.contains(part); }

    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
    ToolkitTestFrame frame;
    std::unique_ptr<StoredFarm> farm;
    Me* me = nullptr;
    WarningLog warnings;
};

}  // namespace orvo::test
