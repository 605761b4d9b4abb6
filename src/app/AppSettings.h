#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvo {

// Start-up settings of the game binary. Three layers, each overriding the one before: the
// settings file in the user's config folder, the environment, the command line. The defaults
// point at a farm-server on this machine. The database secret, the developer credential and the
// Parse settings are never part of any text this class produces except through their own fields.
class AppSettings {
public:
    static constexpr const char* DEFAULT_SERVER = "http://127.0.0.1:8080";
    // The demo scenes the game can start with --demo.
    static constexpr const char* DISPLAY_DEMO = "display";
    static constexpr const char* WINDOWS_DEMO = "windows";
    static constexpr const char* MAP_DEMO = "map";
    static constexpr const char* PANELS_DEMO = "panels";
    static constexpr const char* HUD_DEMO = "hud";
    static constexpr const char* PRODUCTION_DEMO = "production";
    static constexpr const char* GUILD_DEMO = "guild";
    static constexpr const char* TRADE_DEMO = "trade";
    // Database keys of our own in the forms the database gives its records: two 20-character push
    // keys and a 10-character player key.
    static constexpr const char* DEFAULT_DUMMY_ID = "-Kdummy0farm0backups";
    static constexpr const char* DEFAULT_MAYOR_BACKUP_ID = "-Kmayor0ranch0backup";
    static constexpr const char* DEFAULT_MAYOR_ID = "mayorRanch";
    using EnvironmentLookup = std::function<const char*(const char* name)>;

    struct LoadResult;

    std::string gameServer = DEFAULT_SERVER;
    std::string database = DEFAULT_SERVER;
    std::string databaseSecret;
    // What a developer run shows the game server's remoting gateway ("Credentials" header).
    std::string developerCredential;
    // The Parse service of the developer harness's self-test; empty: none set.
    std::string parseServer;
    std::string parseAppId;
    std::string parseApiKey;
    // Records of the developer save-and-load tool on the realtime database: the dummy farm's
    // backups, the backup slot of the mayor's ranch and the mayor's player record.
    std::string dummyId = DEFAULT_DUMMY_ID;
    std::string mayorBackupId = DEFAULT_MAYOR_BACKUP_ID;
    std::string mayorId = DEFAULT_MAYOR_ID;
    std::string language;  // "ko", "en" or "ja"; empty: the device's language
    std::filesystem::path dataDir;    // empty: the user's data folder
    std::filesystem::path assetsDir;  // empty: the assets beside the binary
    bool developer = false;
    bool headless = false;
    // The game taps through the start-up screens and the first dialogues itself.
    bool autoplay = false;
    // Each screen is checked as its picture is taken; any finding fails the run.
    bool checkScreens = false;
    std::filesystem::path screenshotFile;
    std::optional<double> afterSeconds;  // game time to run before the shot, then quit
    std::string demo;  // DISPLAY_DEMO, WINDOWS_DEMO, MAP_DEMO, PANELS_DEMO, HUD_DEMO, PRODUCTION_DEMO, GUILD_DEMO, TRADE_DEMO, or empty: the game
    // The settings file as read, for settings that later parts of the game look up themselves.
    nlohmann::json fileValues = nlohmann::json::object();

    // Reads all three layers. args excludes the program name.
    static LoadResult load(const std::vector<std::string>& args, const EnvironmentLookup& environment);
    static LoadResult load(const std::vector<std::string>& args);

    // $XDG_CONFIG_HOME/farm/settings.json, else ~/.config/farm/settings.json; empty when neither
    // variable is set.
    static std::filesystem::path settingsFile(const EnvironmentLookup& environment);

    // A missing file changes nothing; an unreadable or malformed one is logged and changes nothing.
    void applyFile(const std::filesystem::path& file);
    void applyJson(const nlohmann::json& values);
    void applyEnvironment(const EnvironmentLookup& environment);
    // Returns what is wrong with the arguments, or an empty text.
    std::string applyArguments(const std::vector<std::string>& args, bool& helpRequested);

    // The folder of the local store and the developer dump: dataDir, else the user's data folder.
    std::filesystem::path dataFolder() const;

    // Every setting with the secret masked: safe to log or print.
    nlohmann::json describe() const;
    static std::string usage();

private:
    bool setLanguage(const std::string& code, const std::string& source);
    bool setServerAddress(std::string& field, const std::string& url, const std::string& source);
};

struct AppSettings::LoadResult {
    std::optional<AppSettings> settings;  // empty when the command line is wrong
    std::string error;                    // what was wrong with it
    bool helpRequested = false;
};

}  // namespace orvo
