/*
 * Checks that one resolved AppSettings decides where the managers handed out by SuperManager
 * connect and store their data. The settings take the server address and data directory from the
 * command line and the secret from the environment, then are installed before any manager is asked
 * for. Creating a player proves the database side, and a saved store file proves the local side.
 * SuperManager is shared by the whole process, so it is reset before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "conf/GameConfig.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FarmServerProcess.h"

namespace orvo::test {
namespace {

// The run's one settings object, resolved from the file, the environment and the command line,
// is what the locator's database client and local store are made from.
TEST(RunSettingsTest, DatabaseClientAndLocalStoreFollowTheResolvedSettings) {
    FarmServerProcess server;
    const auto dataDir = std::filesystem::temp_directory_path() / ("farm-run-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    // The config directory points below a folder that was just removed, so a settings file of
    // whoever runs the test cannot change the result.
    std::map<std::string, std::string> environment{{"XDG_CONFIG_HOME", (dataDir / "no-config").string()},
                                                   {"FARM_DB_SECRET", server.secret()}};
    auto loaded = AppSettings::load({"--database", server.baseUrl(), "--data-dir", dataDir.string()},
                                    [&](const char* name) -> const char* {
                                        // The returned pointer refers to text inside the map, so
                                        // environment has to outlive the load; nullptr stands for
                                        // a variable that is not set.
                                        const auto found = environment.find(name);
                                        return found == environment.end() ? nullptr : found->second.c_str();
                                    });
    ASSERT_TRUE(loaded.settings) << loaded.error;
    SuperManager::resetForTests();
    SuperManager::installAppSettings(std::move(*loaded.settings));

    std::string id;
    nlohmann::json failure;
    SuperManager::netManager().createMe([&](const nlohmann::json& answer) { id = answer.value("name", ""); },
                                        [&](const nlohmann::json& answer) { failure = answer; },
                                        nlohmann::json{{"myInfo", {{"shopLv", 0}}}});
    ASSERT_TRUE(SuperManager::netManager().http().runUntilIdle(10000));
    // A created player's key has 20 characters. If creation failed, id is still empty and the
    // captured error answer is printed.
    EXPECT_EQ(id.size(), 20u) << failure.dump();

    SuperManager::localStoreManager().data(LocalStoreManager::ID_KEY, id);
    SuperManager::localStoreManager().save();
    EXPECT_TRUE(std::filesystem::exists(dataDir / (std::string(GameConfig::SO_KEY) + ".sqlite")));
    EXPECT_THROW(SuperManager::installAppSettings(AppSettings()), std::logic_error)
        << "managers made from the first settings would not follow a second";

    // The locator is reset before the directory goes, so that later tests in this process do not
    // find settings that point to a deleted folder.
    SuperManager::resetForTests();
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace orvo::test
