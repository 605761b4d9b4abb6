/*
 * Checks how the settings are put together from defaults, a JSON file, environment variables and
 * command-line flags, each later source overriding the earlier ones. The fixture stands in for the
 * outside world: load() looks variables up in the env map, and a log sink gathers lines in logged,
 * so a test fills env first and then loads. Some tests call applyJson() or applyEnvironment()
 * directly to try one source alone. Wrong values in the file or environment are skipped with a
 * warning, while a bad command line gives no settings but an error text.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

using orvo::AppSettings;

// The source folder comes from a macro set by the build, not from the folder the tests run in.
const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/app";

class AppSettingsTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> env;
    std::vector<std::string> logged;
    // The sink in place before the test. TearDown() puts it back because the test's own sink
    // captures this object and must not outlive it.
    platform::LogSink previousSink;

    void SetUp() override {
        previousSink = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            // Debug lines are left out, so that tests can demand an empty log or an exact number
            // of lines.
            if (level != platform::LogLevel::Debug) logged.emplace_back(line);
        });
    }
    void TearDown() override { platform::setLogSink(previousSink); }

    AppSettings::LoadResult load(const std::vector<std::string>& args = {}) {
        // Null stands for a variable that is not set. The pointer leads into the string held by
        // env, so it is good only while that entry is unchanged.
        return AppSettings::load(args, [this](const char* name) -> const char* {
            auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        });
    }
    bool loggedSomething(const std::string& part) const {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(AppSettingsTest, WithoutAFileEverythingPointsAtTheLocalServer) {
    // A missing settings file is an ordinary case: the defaults apply and, as the last check
    // shows, nothing is logged.
    env["XDG_CONFIG_HOME"] = kFixtures + "/no-such-folder";
    auto result = load();
    ASSERT_TRUE(result.settings);
    EXPECT_EQ(result.settings->gameServer, "http://127.0.0.1:8080");
    EXPECT_EQ(result.settings->database, "http://127.0.0.1:8080");
    EXPECT_TRUE(result.settings->databaseSecret.empty());
    EXPECT_TRUE(result.settings->language.empty());
    EXPECT_FALSE(result.settings->developer);
    EXPECT_FALSE(result.settings->afterSeconds);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AppSettingsTest, FileThenEnvironmentThenFlags) {
    env["XDG_CONFIG_HOME"] = kFixtures + "/config";
    // The three loads build on each other: env keeps the config folder throughout, so the file's
    // values still lie beneath the variables, and both beneath the flags.
    auto fromFile = load();
    ASSERT_TRUE(fromFile.settings);
    EXPECT_EQ(fromFile.settings->gameServer, "http://file.example:8080");
    EXPECT_EQ(fromFile.settings->database, "http://file-db.example:8080");
    EXPECT_EQ(fromFile.settings->databaseSecret, "file-secret-value");
    EXPECT_EQ(fromFile.settings->language, "ja");
    EXPECT_EQ(fromFile.settings->dataDir, "file-data");
    EXPECT_TRUE(fromFile.settings->developer);
    EXPECT_EQ(fromFile.settings->fileValues.value("facebookAppId", ""), "000000000000000");

    env["FARM_GAME_SERVER"] = "http://env.example:1";
    env["FARM_DATABASE"] = "https://env-db.example";
    env["FARM_DB_SECRET"] = "env-secret-value";
    auto fromEnv = load();
    ASSERT_TRUE(fromEnv.settings);
    EXPECT_EQ(fromEnv.settings->gameServer, "http://env.example:1");
    EXPECT_EQ(fromEnv.settings->database, "https://env-db.example");
    EXPECT_EQ(fromEnv.settings->databaseSecret, "env-secret-value");

    // Flags are given both as two arguments and joined by "=". The variables set above still name
    // other servers, so the addresses checked below show that flags win.
    auto fromFlags = load({"--game-server", "http://flag.example:2", "--database=http://flag-db.example", "--lang",
                           "ko", "--data-dir", "flag-data", "--assets", "flag-assets", "--headless", "--autoplay",
                           "--check-screens", "--after", "2.5", "--screenshot", "shot.png", "--demo", "windows"});
    ASSERT_TRUE(fromFlags.settings) << fromFlags.error;
    const AppSettings& s = *fromFlags.settings;
    EXPECT_EQ(s.gameServer, "http://flag.example:2");
    EXPECT_EQ(s.database, "http://flag-db.example");
    EXPECT_EQ(s.databaseSecret, "env-secret-value");  // no flag carries the secret
    EXPECT_EQ(s.language, "ko");
    EXPECT_EQ(s.dataDir, "flag-data");
    EXPECT_EQ(s.assetsDir, "flag-assets");
    EXPECT_TRUE(s.headless);
    EXPECT_TRUE(s.autoplay);
    EXPECT_TRUE(s.checkScreens);
    EXPECT_EQ(s.afterSeconds, 2.5);
    EXPECT_EQ(s.screenshotFile, "shot.png");
    EXPECT_EQ(s.demo, "windows");
}

TEST_F(AppSettingsTest, SettingsFileFallsBackToTheHomeConfigFolder) {
    // XDG_CONFIG_HOME stays unset, so the path has to be built from HOME.
    env["HOME"] = "/home/player";
    EXPECT_EQ(AppSettings::settingsFile([this](const char* n) -> const char* {
                  auto found = env.find(n);
                  return found == env.end() ? nullptr : found->second.c_str();
              }),
              "/home/player/.config/farm/settings.json");
}

TEST_F(AppSettingsTest, BrokenFileIsLoggedAndTheDefaultsStay) {
    env["XDG_CONFIG_HOME"] = kFixtures + "/broken-config";
    auto result = load();
    // A broken file costs its values, not the start: settings still come back, and the fault shows
    // only in the log.
    ASSERT_TRUE(result.settings);
    EXPECT_EQ(result.settings->gameServer, "http://127.0.0.1:8080");
    EXPECT_TRUE(loggedSomething("not a JSON object"));
}

TEST_F(AppSettingsTest, WrongValuesInTheFileOrEnvironmentAreSkippedWithAWarning) {
    AppSettings settings;
    // Each value is wrong in its own way: a number for an address, a language outside the known
    // ones, text for a yes-or-no value and an address that is not http.
    settings.applyJson({{"gameServer", 8080}, {"language", "de"}, {"developer", "yes"}, {"database", "ftp://x"}});
    env["FARM_GAME_SERVER"] = "not a url";
    settings.applyEnvironment([this](const char* n) -> const char* {
        auto found = env.find(n);
        return found == env.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(settings.gameServer, AppSettings::DEFAULT_SERVER);
    EXPECT_EQ(settings.database, AppSettings::DEFAULT_SERVER);
    EXPECT_TRUE(settings.language.empty());
    EXPECT_FALSE(settings.developer);
    // Four warnings from the JSON and one from the environment: each wrong value is reported once.
    EXPECT_EQ(logged.size(), 5u);
}

TEST_F(AppSettingsTest, BadCommandLinesAreRefusedWithAReason) {
    // The reason only has to appear somewhere in the error text, so the wording around it may
    // change.
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Among the less obvious cases, "3x" catches a number reader that stops at the first letter,
    // "-1" a negative delay, and an empty screenshot name counts as no value at all.
    const Case cases[] = {
        {{"--fly"}, "unknown argument --fly"},
        {{"--lang", "de"}, "--lang must be ko, en or ja"},
        {{"--lang"}, "--lang needs a value"},
        {{"--after", "soon"}, "--after needs a number"},
        {{"--after", "-1"}, "--after needs a number"},
        {{"--after", "3x"}, "--after needs a number"},
        {{"--game-server", "127.0.0.1"}, "--game-server needs an http"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--demo", "fields"}, "--demo must be display, windows, map, panels, hud, production, guild or trade"},
    };
    for (const auto& c : cases) {
        auto result = load(c.args);
        EXPECT_FALSE(result.settings) << c.reason;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
    auto help = load({"--help"});
    EXPECT_TRUE(help.helpRequested);
}

TEST_F(AppSettingsTest, DescriptionMasksTheSecret) {
    env["FARM_DB_SECRET"] = "env-secret-value";
    auto result = load({"--developer"});
    ASSERT_TRUE(result.settings);
    // The first search shows that the secret is gone, the second that its key is still listed with
    // a mask. The exact search texts rely on dump() without an indent, which puts no space after a
    // colon.
    const std::string text = result.settings->describe().dump();
    EXPECT_EQ(text.find("env-secret-value"), std::string::npos);
    EXPECT_NE(text.find("\"databaseSecret\":\"********\""), std::string::npos);
    EXPECT_NE(text.find("\"developer\":true"), std::string::npos);
}

TEST_F(AppSettingsTest, DeveloperToolSettingsAreReadButNeverShown) {
    env["FARM_DEVELOPER_CREDENTIAL"] = "env-credential-value";
    auto result = load();
    ASSERT_TRUE(result.settings);
    AppSettings& settings = *result.settings;
    EXPECT_TRUE(settings.parseServer.empty() && settings.parseAppId.empty() && settings.parseApiKey.empty());
    settings.applyJson({{"developerCredential", "file-credential-value"},
                        {"parseServer", "http://parse.example"},
                        {"parseAppId", "app-id-value"},
                        {"parseApiKey", "rest-key-value"}});
    EXPECT_EQ(settings.developerCredential, "file-credential-value");
    EXPECT_EQ(settings.parseApiKey, "rest-key-value");
    // The later call wins: the environment is applied after the JSON and replaces the credential
    // from there. Swapping the two calls would turn the result round.
    settings.applyEnvironment([this](const char* name) -> const char* {
        auto found = env.find(name);
        return found == env.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(settings.developerCredential, "env-credential-value");
    const std::string text = settings.describe().dump();
    // Searches for the credential now in force and for the Parse values; the credential from the
    // JSON is not listed because it has already been replaced.
    for (const char* secret : {"env-credential-value", "parse.example", "app-id-value", "rest-key-value"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AppSettingsTest, TheSaveAndLoadToolsRecordsHaveDefaultsInTheDatabasesFormsAndComeFromTheFile) {
    auto result = load();
    ASSERT_TRUE(result.settings);
    AppSettings& settings = *result.settings;
    // The form of the default keys is checked, not their text, so a default can be exchanged for
    // another record of the same form.
    for (const std::string& pushKey : {settings.dummyId, settings.mayorBackupId}) {
        EXPECT_EQ(pushKey.size(), 20u) << pushKey;
        EXPECT_EQ(pushKey.front(), '-') << pushKey;
    }
    EXPECT_EQ(settings.mayorId.size(), 10u);
    EXPECT_TRUE(std::all_of(settings.mayorId.begin(), settings.mayorId.end(), [](char c) { return std::isalnum(c); }));
    // The number given for mayorBackupId stands beside two good values, which shows that one wrong
    // entry keeps its default without stopping the others.
    settings.applyJson({{"dummyId", "-Kother0dummy0record"}, {"mayorBackupId", 7}, {"mayorId", "ranch00002"}});
    EXPECT_EQ(settings.dummyId, "-Kother0dummy0record");
    EXPECT_EQ(settings.mayorBackupId, AppSettings::DEFAULT_MAYOR_BACKUP_ID) << "a value that is no text is skipped";
    EXPECT_EQ(settings.mayorId, "ranch00002");
    EXPECT_NE(settings.describe().dump().find("ranch00002"), std::string::npos) << "record keys are no secrets";
}

}  // namespace
