/*
 * Makes or examines a saved game outside the game itself: one command prints a new starting farm,
 * the other reads a save back and reports what is lost or overlaps. Arguments are parsed first,
 * then definitions are loaded into the current DataManager, and only then is a player built, since
 * its starting values come from those definitions. JSON goes to standard output and complaints to
 * standard error, so the output can be redirected by itself. The ticker is global state, which
 * ToolClock sets before records are read.
 */
#include "SaveCommands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "data/TableFetcher.h"
#include "log/Me.h"
#include "log/PlacementCheck.h"
#include "log/SavedGameCheck.h"
#include "net/LocalStoreManager.h"
#include "platform/net/HttpClient.h"
#include "FolderTableFetcher.h"

namespace farmtool {
namespace {

constexpr int kDone = 0;
constexpr int kBadInput = 1;
// Kept apart from kBadInput so that a caller can tell a mistyped command from input that failed;
// main returns the same number for an unknown command.
constexpr int kBadCommandLine = 2;
constexpr int kLoadWaitMs = 30000;

struct CommandLine {
    std::vector<std::string> positional;
    std::optional<std::filesystem::path> tables;
    // When this is not empty, parsing stopped early and the other members hold just what came
    // before.
    std::string error;
};

// The option may stand before or after the file, and a repeated one replaces the earlier folder.
// Other words, even those with a leading dash, become positional: new-save rejects them by their
// count, while check-save takes a single one as its file name.
CommandLine parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--tables") {
            if (i + 1 == args.size()) {
                line.error = "--tables needs a folder";
                break;
            }
            line.tables = args[++i];
        } else {
            line.positional.push_back(args[i]);
        }
    }
    return line;
}

bool loadDefinitions(const CommandLine& line) {
    std::string failure;
    bool loaded = false;
    // With a null http nothing is pumped after start, so a folder load must have reported its
    // outcome by the time start returns.
    auto run = [&](orvo::TableFetcher& fetcher, const std::string& base, platform::HttpClient* http) {
        orvo::DataLoader loader(fetcher, base, orvo::DataManager::current(), orvo::DataClassRegistry::standard());
        loader.start({}, [&] { loaded = true; }, [&](const std::string& message) { failure = message; });
        // An idle client does not end the wait by itself; only a callback or a timeout does. The
        // limit applies to each pass, not to the whole load.
        while (http && !loaded && failure.empty()) {
            if (!http->runUntilIdle(kLoadWaitMs)) failure = "the game server did not answer in time";
        }
    };
    if (line.tables) {
        FolderTableFetcher fetcher(*line.tables);
        run(fetcher, "", nullptr);
    } else {
        platform::HttpClient http;
        orvo::HttpTableFetcher fetcher(http);
        run(fetcher, orvo::SuperManager::appSettings().gameServer + "/0.1/json/", &http);
    }
    if (!loaded) std::cerr << "farm-tool: definitions could not be loaded: " << failure << '\n';
    return loaded;
}

// The game clock at the origin, so that records reading the current time read the same one on
// every run of the tool.
struct ToolClock {
    ToolClock() {
        orvo::Ticker::setInitialTime(0);
        orvo::SuperManager::ticker().start(0);
    }
};

// A player with a store in memory of its own, so the tool never touches the player's real local store.
struct ToolPlayer {
    ToolPlayer() { me.setLocalStore(&store); }
    // Members are built in this order, so the clock is set before the player exists. They are
    // destroyed in reverse, so the player goes before the store it points to.
    ToolClock clock;
    orvo::LocalStoreManager store;
    orvo::Me me;
};

std::optional<nlohmann::json> readSavedGame(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "farm-tool: cannot read " << file << '\n';
        return std::nullopt;
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, caught below
    // along with valid JSON that is not an object, such as [].
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (saved.is_discarded() || !saved.is_object()) {
        std::cerr << "farm-tool: " << file << " is no saved game (a JSON object)\n";
        return std::nullopt;
    }
    return saved;
}

}  // namespace

int runNewSave(const std::vector<std::string>& args) {
    const CommandLine line = parse(args);
    if (!line.error.empty() || !line.positional.empty()) {
        std::cerr << "farm-tool: usage: new-save [--tables DIR]\n";
        return kBadCommandLine;
    }
    if (!loadDefinitions(line)) return kBadInput;
    ToolPlayer player;
    const std::vector<std::string> missing = player.me.initStartingValues();
    if (!missing.empty()) {
        // A farm with parts left out is no starting farm: nothing is printed to be taken for one.
        std::cerr << "farm-tool: the starting farm cannot be made; the tables lack:\n";
        for (const auto& definition : missing) std::cerr << "  " << definition << '\n';
        return kBadInput;
    }
    std::cout << player.me.toJSON().dump(2) << '\n';
    return kDone;
}

int runCheckSave(const std::vector<std::string>& args) {
    const CommandLine line = parse(args);
    if (!line.error.empty() || line.positional.size() != 1) {
        std::cerr << "farm-tool: usage: check-save FILE [--tables DIR]\n";
        return kBadCommandLine;
    }
    // The file is read before the definitions, so a bad path fails without waiting for the server.
    const auto saved = readSavedGame(line.positional.front());
    if (!saved) return kBadInput;
    if (!loadDefinitions(line)) return kBadInput;
    ToolClock clock;
    const orvo::SavedGameCheck::Result checked = orvo::SavedGameCheck::check(*saved);
    std::cout << checked.written.dump(2) << '\n';
    for (const auto& member : checked.unread) std::cerr << "not read back: " << member << '\n';
    // The placement check needs a live player, so the save is read a second time, from the
    // original JSON rather than from checked.written.
    ToolPlayer player;
    player.me.reset(*saved);
    const std::vector<std::string> shared = orvo::PlacementCheck::sharedCells(player.me);
    for (const auto& line : shared) std::cerr << "placed over: " << line << '\n';
    // Both findings are reported before returning; either one alone makes the exit code 1,
    // although the JSON has already been printed.
    int exitCode = kDone;
    if (!checked.restoresWhole()) {
        std::cerr << "farm-tool: " << checked.unread.size() << " member(s) of the saved game could not be read\n";
        exitCode = kBadInput;
    }
    if (!shared.empty()) {
        std::cerr << "farm-tool: " << shared.size() << " object(s) of the saved game stand where another stands\n";
        exitCode = kBadInput;
    }
    return exitCode;
}

}  // namespace farmtool
