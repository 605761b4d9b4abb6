#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace farmtool {

// What check-content found: one line per problem, naming the table and the row, and one line per
// picture set that belongs to a screen still to come and is not drawn yet, naming the rows that wait
// for it.
struct ContentReport {
    bool loaded = false;
    std::vector<std::string> problems;
    std::vector<std::string> undrawnArt;
    // 0 clean, 1 a problem or a load that failed; art not drawn yet counts only when asked for.
    int exitCode(bool allArt = false) const {
        return loaded && problems.empty() && (!allArt || undrawnArt.empty()) ? 0 : 1;
    }
};

// Loads a content folder (one holding tables/, or the tables folder itself) with the game's own
// loader and linking steps, in each language, then checks it. The art checks run when `assetsDir` is
// given.
ContentReport checkContent(const std::filesystem::path& contentDir,
                           const std::optional<std::filesystem::path>& assetsDir);

// check-content DIR [--assets DIR] [--all-art]: prints every problem and exits 0 clean, 1 on any
// problem, 2 on a wrong command line. Art not drawn yet is listed apart and fails only with
// --all-art. Without --assets, the asset tree beside the tool's folder is used when there is one.
int runCheckContent(const std::vector<std::string>& args);

}  // namespace farmtool
