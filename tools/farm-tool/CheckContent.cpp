/*
 * Loads a content folder's tables with the game's own loader, runs the rule checks over the result
 * and prints every problem found. The tables are loaded once per language into the one shared
 * registry, Korean last, because the checks read whatever the latest load left there. Log lines
 * caught during the loads become problems, and each check then adds its own. The registry is
 * cleared once the checks are done, and the command turns the report into printed lines and an
 * exit code.
 */
#include "CheckContent.h"

#include <algorithm>
#include <iostream>

#include "CheckContentArt.h"
#include "CheckContentAssets.h"
#include "CheckContentMapCells.h"
#include "CheckContentProgression.h"
#include "CheckContentRules.h"
#include "CheckContentTutorial.h"
#include "FolderTableFetcher.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/meta/ALocalString.h"
#include "platform/core/Log.h"

namespace farmtool {

namespace {

// Returned for arguments that cannot be used, before any table is read.
constexpr int kBadCommandLine = 2;
constexpr const char* kUsage = "usage: farm-tool check-content DIR [--assets DIR] [--all-art]\n";
constexpr const char* kNoClassLine = "ERROR no class";
constexpr const char* kUndefinedClassStart = "Class ";
constexpr const char* kUndefinedClassEnd = " is not defined";

// Unknown classes are reported by the rules with the descriptor's row, so the loader's own two
// lines about them are not repeated.
bool isUnknownClassLine(const std::string& line) {
    const std::string end = kUndefinedClassEnd;
    // The size test comes first because the subtraction after it would wrap round on a shorter
    // line. "Class Foo is not defined" matches; the same line with more text after it does not.
    bool undefined = line.rfind(kUndefinedClassStart, 0) == 0 && line.size() > end.size() &&
                     line.compare(line.size() - end.size(), end.size(), end) == 0;
    return undefined || line.rfind(kNoClassLine, 0) == 0;
}

// After loadTables either completed is set or failure holds a message, so callers need not handle
// a silent stop.
struct LoadOutcome {
    bool completed = false;
    std::string failure;
    std::vector<std::string> logLines;
};

// One full load of the folder into the game's registry, with the loader's warnings and errors
// kept instead of printed.
LoadOutcome loadTables(const std::filesystem::path& tablesDir, const std::string& lang) {
    LoadOutcome outcome;
    // The sink writes into the local outcome, so the previous sink has to be back in place before
    // this function returns. Messages below a warning are dropped while it is set.
    platform::LogSink previous = platform::setLogSink([&](platform::LogLevel level, std::string_view message) {
        if (level == platform::LogLevel::Warning || level == platform::LogLevel::Error)
            outcome.logLines.emplace_back(message);
    });
    FolderTableFetcher fetcher(tablesDir);
    orvo::DataLoader loader(fetcher, "", orvo::DataManager::current(), orvo::DataClassRegistry::standard());
    loader.lang = lang;
    // The folder answers at once, so the whole load has run when start returns.
    loader.start({}, [&] { outcome.completed = true; }, [&](const std::string& message) { outcome.failure = message; });
    platform::setLogSink(std::move(previous));
    // Covers a load that returned without calling either callback.
    if (!outcome.completed && outcome.failure.empty()) outcome.failure = "the load did not finish";
    return outcome;
}

// Reads the registry as the latest load left it, so call it before the next load. A string with an
// empty text is left out and so counts as absent in that language.
std::set<int> loadedStringIds() {
    std::set<int> ids;
    for (const auto& text : orvo::DataManager::current().getAllDataAs<orvo::ALocalString>()) {
        if (!text->name().empty()) ids.insert(text->id());
    }
    return ids;
}

std::optional<std::filesystem::path> findTablesDir(const std::filesystem::path& contentDir) {
    // Accepts the content folder or the tables folder itself; the first wins when both hold the
    // file.
    if (std::filesystem::is_regular_file(contentDir / "tables" / "dataDefs.json")) return contentDir / "tables";
    if (std::filesystem::is_regular_file(contentDir / "dataDefs.json")) return contentDir;
    return std::nullopt;
}

// The asset tree that a build makes beside the folder of its programs.
std::optional<std::filesystem::path> defaultAssetsDir() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read there is no default folder, and that is
    // not an error.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // A program at build/bin/farm-tool gives build/assets.
    auto assets = exe.parent_path().parent_path() / "assets";
    if (std::filesystem::is_directory(assets, error)) return assets;
    return std::nullopt;
}

}  // namespace

ContentReport checkContent(const std::filesystem::path& contentDir,
                           const std::optional<std::filesystem::path>& assetsDir) {
    ContentReport report;
    auto tablesDir = findTablesDir(contentDir);
    if (!tablesDir) {
        report.problems.push_back(contentDir.filename().string() + ": no dataDefs.json here or in tables/");
        return report;
    }
    // The other languages first, so that the registry ends up holding the Korean load that the
    // game starts with and that the rules read.
    CheckContentRules::StringIds strings;
    // Kept until the Korean load has run, since only then can shared lines be told from a
    // language's own.
    std::vector<std::pair<std::string, LoadOutcome>> otherLoads;
    for (const char* lang : {"en", "ja"}) {
        LoadOutcome outcome = loadTables(*tablesDir, lang);
        // Taken at once, because the next load replaces these strings. A failed language gets no
        // entry, and the run goes on.
        if (outcome.completed) strings[lang] = loadedStringIds();
        else report.problems.push_back(std::string("aLocalStrings_") + lang + ": load failed: " + outcome.failure);
        otherLoads.emplace_back(lang, std::move(outcome));
    }
    LoadOutcome outcome = loadTables(*tablesDir, "ko");
    for (const auto& line : outcome.logLines) {
        // The failure text is reported below with its own prefix, so the same line from the log is
        // left out here.
        if (!isUnknownClassLine(line) && line != outcome.failure) report.problems.push_back(line);
    }
    // What only another language's load says (its own string table's rows) is named with that load.
    for (const auto& [lang, other] : otherLoads) {
        for (const auto& line : other.logLines) {
            bool sharedWithKorean =
                std::find(outcome.logLines.begin(), outcome.logLines.end(), line) != outcome.logLines.end();
            // A fault in a shared table is logged by all three loads but reported once, from the
            // Korean one; a line found only in the Japanese load appears as "ja load: ...".
            if (!sharedWithKorean && !isUnknownClassLine(line) && line != other.failure) {
                report.problems.push_back(lang + " load: " + line);
            }
        }
    }
    if (!outcome.completed) {
        report.problems.push_back("load failed: " + outcome.failure);
        // The registry outlives this call, so a half-finished load must not stay in it.
        orvo::DataManager::current().clear();
        return report;
    }
    // Depends on the Korean load alone; a failed English or Japanese load is just a problem in the
    // list.
    report.loaded = true;
    strings["ko"] = loadedStringIds();

    orvo::DataManager& manager = orvo::DataManager::current();
    const orvo::DataClassRegistry& registry = orvo::DataClassRegistry::standard();
    auto add = [&report](std::vector<std::string> problems) {
        for (auto& problem : problems) report.problems.push_back(std::move(problem));
    };
    // Has to come before the rules, which take the strings by move and leave nothing to read here.
    add(CheckContentTutorial(manager, strings).check());
    add(CheckContentRules(manager, registry, std::move(strings)).check());
    add(CheckContentMapCells(manager).check());
    add(CheckContentProgression(manager).check());
    // Without an assets folder the art is not checked at all, and the report does not mention it.
    if (assetsDir) {
        CheckContentAssets assets = CheckContentAssets::load(*assetsDir);
        CheckContentArt art(manager, registry, assets);
        art.check();
        add(art.problems());
        // Kept apart from the problems, so that the caller decides whether undrawn art counts as a
        // failure.
        report.undrawnArt = art.undrawn();
    }
    manager.clear();
    return report;
}

int runCheckContent(const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> assetsDir;
    bool allArt = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // As the last argument "--assets" has no folder after it; it then fails every branch and
        // ends in the usage text.
        if (args[i] == "--assets" && i + 1 < args.size()) {
            assetsDir = args[++i];
        } else if (args[i] == "--all-art") {
            allArt = true;
        } else if (!contentDir && !args[i].empty() && args[i][0] != '-') {
            contentDir = args[i];
        } else {
            std::cerr << kUsage;
            return kBadCommandLine;
        }
    }
    if (!contentDir) {
        std::cerr << kUsage;
        return kBadCommandLine;
    }
    // A folder named by the user must exist, whereas the default below may be missing and merely
    // turns the art check off.
    if (assetsDir && !std::filesystem::is_directory(*assetsDir)) {
        std::cerr << "farm-tool: check-content: no assets folder " << assetsDir->string() << '\n';
        return kBadCommandLine;
    }
    if (!assetsDir) assetsDir = defaultAssetsDir();

    ContentReport report = checkContent(*contentDir, assetsDir);
    for (const auto& problem : report.problems) std::cout << problem << '\n';
    for (const auto& line : report.undrawnArt) std::cout << (allArt ? "" : "note: ") << line << '\n';
    const int exitCode = report.exitCode(allArt);
    if (exitCode == 0) {
        std::cout << "content is clean\n";
    } else {
        // With three problems and two undrawn pictures this prints 5 under --all-art and 3 without
        // it, where the two were printed as notes.
        std::cout << report.problems.size() + (allArt ? report.undrawnArt.size() : 0) << " problem(s)\n";
    }
    return exitCode;
}

}  // namespace farmtool
