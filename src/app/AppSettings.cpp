/*
 * Builds the application's settings in layers, each overriding the one before: the fields'
 * defaults, the settings file, the environment and the command line. A bad value in the file or
 * the environment is logged and skipped, which leaves the earlier one in force, while the first
 * bad argument ends the load with an error text. The setters for addresses and the language hold
 * the checks that the layers share. The result can be described as JSON with its secrets masked.
 */
#include "app/AppSettings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace orvo {
namespace {

// One fixed text for every secret, so that not even the length shows.
constexpr const char* kMaskedSecret = "********";

bool isSupportedLanguage(const std::string& code) { return code == "ko" || code == "en" || code == "ja"; }

bool isHttpAddress(const std::string& url) {
    return (url.rfind("http://", 0) == 0 && url.size() > 7) || (url.rfind("https://", 0) == 0 && url.size() > 8);
}

std::optional<double> parseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        // Throws when the text does not start with a number or the number is out of range. It
        // accepts trailing text, and used tells where it stopped.
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // "1.5s" is refused because used is 3 of 4 characters. stod also reads "inf" and "nan", hence
    // the isfinite test.
    if (used != text.size() || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

// An empty secret stays empty, so the output still tells whether one is set.
std::string masked(const std::string& secret) { return secret.empty() ? "" : kMaskedSecret; }

// Treats a variable that is set but empty like one that is not set, so "FARM_DATABASE=" does not
// wipe the address from the settings file.
const char* nonEmpty(const char* value) { return value && *value ? value : nullptr; }

// Reads a text value of the settings file; a value of another type is logged and skipped.
std::optional<std::string> textValue(const nlohmann::json& values, const char* key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (!found->is_string()) {
        platform::logWarning(std::string("settings: \"") + key + "\" must be a text; ignored");
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

// The order of the three apply calls is the precedence, as the last one to write a field wins. On
// an error the settings built so far are not handed over, since some arguments may already have
// been applied; helpRequested is filled in either way.
AppSettings::LoadResult AppSettings::load(const std::vector<std::string>& args, const EnvironmentLookup& environment) {
    AppSettings settings;
    settings.applyFile(settingsFile(environment));
    settings.applyEnvironment(environment);
    LoadResult result;
    result.error = settings.applyArguments(args, result.helpRequested);
    if (result.error.empty()) result.settings = std::move(settings);
    return result;
}

AppSettings::LoadResult AppSettings::load(const std::vector<std::string>& args) {
    return load(args, [](const char* name) { return std::getenv(name); });
}

// An empty path means that neither variable is set; applyFile() then does nothing.
std::filesystem::path AppSettings::settingsFile(const EnvironmentLookup& environment) {
    if (const char* config = nonEmpty(environment("XDG_CONFIG_HOME"))) {
        return std::filesystem::path(config) / "farm" / "settings.json";
    }
    if (const char* home = nonEmpty(environment("HOME"))) {
        return std::filesystem::path(home) / ".config" / "farm" / "settings.json";
    }
    return {};
}

void AppSettings::applyFile(const std::filesystem::path& file) {
    if (file.empty()) return;
    std::error_code error;
    // A missing file is normal and not logged. With the error_code overload, a failed check counts
    // as missing instead of throwing.
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::logError("settings file " + file.string() + " cannot be read; using the defaults");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parses without exceptions; broken JSON, an empty file included, comes back as discarded and
    // is logged below.
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        platform::logError("settings file " + file.string() + " is not a JSON object; using the defaults");
        return;
    }
    applyJson(values);
}

void AppSettings::applyJson(const nlohmann::json& values) {
    // Keeps the whole object as read, including keys that are not applied below and values that
    // get refused.
    fileValues = values;
    // The setter's result can be ignored: it has logged a bad address and left the field as it
    // was.
    if (auto url = textValue(values, "gameServer")) setServerAddress(gameServer, *url, "settings file");
    if (auto url = textValue(values, "database")) setServerAddress(database, *url, "settings file");
    // An empty text in the file does replace the field, unlike an empty environment variable.
    if (auto secret = textValue(values, "databaseSecret")) databaseSecret = *secret;
    if (auto credential = textValue(values, "developerCredential")) developerCredential = *credential;
    if (auto url = textValue(values, "parseServer")) parseServer = *url;
    if (auto id = textValue(values, "parseAppId")) parseAppId = *id;
    if (auto key = textValue(values, "parseApiKey")) parseApiKey = *key;
    if (auto id = textValue(values, "dummyId")) dummyId = *id;
    if (auto id = textValue(values, "mayorBackupId")) mayorBackupId = *id;
    if (auto id = textValue(values, "mayorId")) mayorId = *id;
    if (auto code = textValue(values, "language")) setLanguage(*code, "settings file");
    if (auto dir = textValue(values, "dataDir")) dataDir = *dir;
    if (auto dir = textValue(values, "assetsDir")) assetsDir = *dir;
    // The file can turn this on or off, whereas --developer can only turn it on.
    if (const auto found = values.find("developer"); found != values.end()) {
        if (found->is_boolean()) {
            developer = found->get<bool>();
        } else {
            platform::logWarning("settings: \"developer\" must be true or false; ignored");
        }
    }
}

void AppSettings::applyEnvironment(const EnvironmentLookup& environment) {
    if (const char* url = nonEmpty(environment("FARM_GAME_SERVER"))) setServerAddress(gameServer, url, "FARM_GAME_SERVER");
    if (const char* url = nonEmpty(environment("FARM_DATABASE"))) setServerAddress(database, url, "FARM_DATABASE");
    // This variable and the next have the names that the server's SecretSource uses, so one
    // environment can supply both programs.
    if (const char* secret = nonEmpty(environment("FARM_DB_SECRET"))) databaseSecret = secret;
    if (const char* credential = nonEmpty(environment("FARM_DEVELOPER_CREDENTIAL"))) developerCredential = credential;
}

// Returns an empty text on success, else the message for the first bad argument. Fields set by
// earlier arguments keep their new values then.
std::string AppSettings::applyArguments(const std::vector<std::string>& args, bool& helpRequested) {
    helpRequested = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits "--lang=en" into "--lang" and "en". Only the first "=" counts, so an address may
        // hold more of them, and an argument without the leading "--" is not split.
        if (const auto equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = flag.substr(equals + 1);
            flag.resize(equals);
        }
        // Moves i past the argument it takes, so it must be called at most once for each flag. A
        // value given with "=" leaves i alone.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        auto switchFlag = [&](bool& field) -> std::string {
            // Without this, "--headless=false" would turn the switch on.
            if (inlineValue) return flag + " takes no value";
            field = true;
            return {};
        };

        std::string error;
        if (flag == "--help" || flag == "-h") {
            // Does not end the loop: the arguments after it are still checked, so "--help --bogus"
            // gives both the request and an error.
            helpRequested = true;
        } else if (flag == "--headless") {
            error = switchFlag(headless);
        } else if (flag == "--developer") {
            error = switchFlag(developer);
        } else if (flag == "--autoplay") {
            error = switchFlag(autoplay);
        } else if (flag == "--check-screens") {
            error = switchFlag(checkScreens);
        } else if (flag == "--screenshot" || flag == "--assets" || flag == "--data-dir" || flag == "--demo" ||
                   flag == "--lang" || flag == "--game-server" || flag == "--database" || flag == "--after") {
            // Fetched once for the whole group. The next argument counts as the value even when it
            // starts with "--".
            const std::optional<std::string> given = value();
            if (!given || given->empty()) return flag + " needs a value";
            if (flag == "--screenshot") {
                screenshotFile = *given;
            } else if (flag == "--assets") {
                assetsDir = *given;
            } else if (flag == "--data-dir") {
                dataDir = *given;
            } else if (flag == "--demo") {
                // A new demo name has to be added to this test, to the message below and to the
                // text in usage().
                if (*given != DISPLAY_DEMO && *given != WINDOWS_DEMO && *given != MAP_DEMO && *given != PANELS_DEMO &&
                    *given != HUD_DEMO && *given != PRODUCTION_DEMO && *given != GUILD_DEMO &&
                    *given != TRADE_DEMO) {
                    error = std::string("--demo must be ") + DISPLAY_DEMO + ", " + WINDOWS_DEMO + ", " + MAP_DEMO +
                            ", " + PANELS_DEMO + ", " + HUD_DEMO + ", " + PRODUCTION_DEMO + ", " + GUILD_DEMO + " or " + TRADE_DEMO;
                } else {
                    demo = *given;
                }
            } else if (flag == "--lang") {
                // The same setter serves the settings file, where a refusal is only logged; here
                // it also becomes an error that ends the load.
                if (!setLanguage(*given, flag)) error = "--lang must be ko, en or ja";
            } else if (flag == "--game-server") {
                if (!setServerAddress(gameServer, *given, flag)) error = "--game-server needs an http:// or https:// address";
            } else if (flag == "--database") {
                if (!setServerAddress(database, *given, flag)) error = "--database needs an http:// or https:// address";
            } else if (auto seconds = parseSeconds(*given)) {
                // Only --after gets this far. 0 is a valid value and differs from an unset one.
                afterSeconds = seconds;
            } else {
                error = "--after needs a number of seconds, 0 or more";
            }
        } else {
            // Shows the argument as typed, since flag has lost any "=value" part by now.
            error = "unknown argument " + args[i];
        }
        if (!error.empty()) return error;
    }
    return {};
}

// Changes the language only for a supported code. The source is named in the log so the user can
// tell which layer held the bad value.
bool AppSettings::setLanguage(const std::string& code, const std::string& source) {
    if (!isSupportedLanguage(code)) {
        platform::logWarning(source + ": language \"" + code + "\" is not ko, en or ja; ignored");
        return false;
    }
    language = code;
    return true;
}

// Writes the field only after the check, so a refused address leaves the value of an earlier layer
// in place.
bool AppSettings::setServerAddress(std::string& field, const std::string& url, const std::string& source) {
    if (!isHttpAddress(url)) {
        platform::logWarning(source + ": \"" + url + "\" is not an http:// or https:// address; ignored");
        return false;
    }
    field = url;
    return true;
}

std::filesystem::path AppSettings::dataFolder() const { return platform::KeyValueStore::defaultDataDir(dataDir); }

nlohmann::json AppSettings::describe() const {
    // The two credentials and the three parse fields pass through masked(); the rest appears as it
    // is. A new field that holds a secret must be masked here too.
    nlohmann::json out = {
        {"gameServer", gameServer},
        {"database", database},
        {"databaseSecret", masked(databaseSecret)},
        {"developerCredential", masked(developerCredential)},
        {"parseServer", masked(parseServer)},
        {"parseAppId", masked(parseAppId)},
        {"parseApiKey", masked(parseApiKey)},
        {"dummyId", dummyId},
        {"mayorBackupId", mayorBackupId},
        {"mayorId", mayorId},
        {"language", language},
        {"dataDir", dataDir.string()},
        {"assetsDir", assetsDir.string()},
        {"developer", developer},
        {"headless", headless},
        {"autoplay", autoplay},
        {"checkScreens", checkScreens},
        {"screenshot", screenshotFile.string()},
        {"demo", demo},
    };
    // Null stands for "not given", which keeps it apart from an explicit 0.
    out["after"] = afterSeconds ? nlohmann::json(*afterSeconds) : nlohmann::json(nullptr);
    return out;
}

std::string AppSettings::usage() {
    return "usage: farm [options]\n"
           "  --headless            run without a window\n"
           "  --autoplay            tap through the start as a new player would, up to free play;\n"
           "                        with --screenshot, a picture of each screen, then quit\n"
           "  --screenshot FILE     write a PNG of the screen before quitting\n"
           "  --check-screens       check each screen as its picture is taken (texts in their boxes,\n"
           "                        nothing covered or off screen, no placeholder, no count out of\n"
           "                        range); print each finding and exit 1 when there is any\n"
           "  --after SECONDS       game time to run, then quit\n"
           "  --developer           developer-build behaviour\n"
           "  --lang ko|en|ja       language of the game texts\n"
           "  --game-server URL     address of the game server\n"
           "  --database URL        address of the realtime database\n"
           "  --assets DIR          folder of the game's pictures, fonts and sounds\n"
           "  --data-dir DIR        folder of the local store\n"
           "  --demo NAME           start a demo scene instead of the game: display, windows, map, panels, hud, production, guild or trade\n"
           "  --help                show this text\n"
           "Settings also come from $XDG_CONFIG_HOME/farm/settings.json (or ~/.config/farm/settings.json)\n"
           "and the environment variables FARM_GAME_SERVER, FARM_DATABASE, FARM_DB_SECRET and\n"
           "FARM_DEVELOPER_CREDENTIAL.\n";
}

}  // namespace orvo
