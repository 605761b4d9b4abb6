/*
 * Gives the record tests a controlled world: fixture tables, a clock that moves when told to,
 * random numbers taken from a script and a player with settable counters. RecordsTest installs
 * these in SetUp and removes them in TearDown, because the runtime, the managers, the tables and
 * the random source are shared by the whole process. Tests then call advance() and script() and
 * compare against now().
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/TableFetcher.h"
#include "helper/RandomGenerator.h"
#include "log/object/PlayerProgress.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "tests/support/StoredTableFetcher.h"

namespace orvo::records_test {

inline std::string fixturePath(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/records/" + name;
}

inline nlohmann::json readFixture(const std::string& name) {
    // A missing fixture makes the parse throw, so the test fails here instead of going on with an
    // empty document.
    std::ifstream in(fixturePath(name));
    return nlohmann::json::parse(in);
}

// A player whose level and counters the test sets; it answers for the player while it lives.
struct TestPlayer : PlayerProgress {
    TestPlayer() { enter(*this); }
    ~TestPlayer() override { leave(*this); }
    // The constructor registers this very object and the destructor takes it out again, so a copy
    // would unregister a player that it never registered.
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;

    std::int64_t level = 1;
    std::map<std::string, std::int64_t> gathered, placed, sold;
    std::vector<std::string> presets;
    std::int64_t friends = 0, stationBoards = 0, truckOrders = 0, shopOrders = 0;

    std::int64_t lv() const override { return level; }
    std::int64_t gatherQty(const std::string& key) const override { return valueOf(gathered, key); }
    std::int64_t blockQty(const std::string& key) const override { return valueOf(placed, key); }
    std::int64_t saleQty(const std::string& key) const override { return valueOf(sold, key); }
    bool hasPresetLog(const std::string& key) const override {
        return std::find(presets.begin(), presets.end(), key) != presets.end();
    }
    std::int64_t friendCount() const override { return friends; }
    std::int64_t stationOrderTotal() const override { return stationBoards; }
    std::int64_t garageOrderTotal() const override { return truckOrders; }
    std::int64_t shopOrderTotal() const override { return shopOrders; }

private:
    // A counter the test did not set counts as 0, so a test names just the keys it cares about.
    static std::int64_t valueOf(const std::map<std::string, std::int64_t>& counters, const std::string& key) {
        const auto it = counters.find(key);
        return it == counters.end() ? 0 : it->second;
    }
};

// The small farm's definitions, a game clock at START moved only by advance, a scripted random
// source (draws in order; 0 once the script is used up) and a registered test player.
class RecordsTest : public ::testing::Test {
protected:
    static constexpr std::int32_t START = 100000;

    void SetUp() override {
        // The runtime with the manual clock goes in before the ticker starts, so that game time
        // follows advance() and not the machine's clock.
        processRuntime.install(std::make_shared<platform::AppRuntime>(clock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(START);
        SuperManager::ticker().start(0);
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(), fixturePath("tables")), "");
        // The source captures this fixture, so TearDown has to take it out before the draws are
        // destroyed.
        RandomGenerator::setSource([this] {
            if (draws.empty()) return 0.0;
            const double draw = draws.front();
            draws.pop_front();
            return draw;
        });
    }

    void TearDown() override {
        RandomGenerator::setSource({});
        DataManager::current().clear();
        SuperManager::resetForTests();
        processRuntime.restore();
    }

    // Callers count in game seconds while the clock counts in milliseconds.
    void advance(std::int64_t seconds) { clock->advance(seconds * 1000); }
    std::int64_t now() const { return SuperManager::ticker().currentTime(); }
    // Appends to what is left of the script. A test that runs several cases clears draws first,
    // otherwise unused values would shift the next case.
    void script(const std::vector<double>& values) { draws.insert(draws.end(), values.begin(), values.end()); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    orvo::test::InstalledRuntime processRuntime;
    std::deque<double> draws;
    TestPlayer player;
};

}  // namespace orvo::records_test
