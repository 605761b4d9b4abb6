#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/TableFetcher.h"
#include "data/block/Field.h"
#include "net/LocalStoreManager.h"
#include "app/Ticker.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ManualClock.h"
#include "tests/support/StoredTableFetcher.h"

namespace orvo::test {

// The game clock at the origin (game second 0), moved only by advanceSeconds.
class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        processRuntime.install(std::make_shared<platform::AppRuntime>(clock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(0);
        SuperManager::ticker().start(0);
    }
    void TearDown() override {
        SuperManager::resetForTests();
        processRuntime.restore();
    }
    void advanceSeconds(std::int64_t seconds) { clock->advance(seconds * 1000); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    InstalledRuntime processRuntime;
};

// Records the types (and, through the given reader, a summary of the data) of the events a
// dispatcher sends.
struct EventRecorder {
    std::vector<std::string> seen;

    template <class Read>
    void listen(platform::EventDispatcher& source, const std::string& type, Read read) {
        source.addEventListener(type, [this, type, read](platform::Event& event) {
            seen.push_back(type + ":" + read(event));
        });
    }
};

inline std::filesystem::path playerCoreFixture(const std::string& name) {
    return std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/player/core" / name;
}

inline nlohmann::json readJsonFixture(const std::string& name) {
    std::ifstream in(playerCoreFixture(name));
    return nlohmann::json::parse(in);
}

// The small definition set of these tests (fields, crops, trees, animals, parameters, presets,
// upgrades), loaded once per process unless another test emptied the registry.
inline void loadPlayerTables() {
    if (DataManager::current().getData<Field>(1)) return;
    DataManager::current().clear();
    StoredTableFetcher fetcher(playerCoreFixture("tables"));
    DataLoader loader(fetcher, "", DataManager::current(), DataClassRegistry::standard());
    bool loaded = false;
    loader.start({}, [&] { loaded = true; }, [](const std::string& message) { ADD_FAILURE() << message; });
    fetcher.deliverAll();
    ASSERT_TRUE(loaded);
}

// The clock at the origin, the player tables loaded and a local store in a fresh folder of its own.
class PlayerStateTest : public GameClockTest {
protected:
    void SetUp() override {
        GameClockTest::SetUp();
        static std::atomic<int> counter{0};
        storeDir = std::filesystem::temp_directory_path() /
                   ("farm-player-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(storeDir);
        installStoreFolder();
        loadPlayerTables();
    }
    void TearDown() override {
        GameClockTest::TearDown();
        std::filesystem::remove_all(storeDir);
    }
    // As after a restart of the game: every manager made afresh, the store opened again from the
    // test's folder.
    void startNewRun() {
        SuperManager::resetForTests();
        installStoreFolder();
    }
    // The run's settings with the local store in the test's folder.
    void installStoreFolder() {
        AppSettings settings;
        settings.dataDir = storeDir;
        SuperManager::installAppSettings(std::move(settings));
    }
    LocalStoreManager& store() { return SuperManager::localStoreManager(); }

    std::filesystem::path storeDir;
};

}  // namespace orvo::test
