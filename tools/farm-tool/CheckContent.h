#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace farmtool {

// What check-content found: one line per problem, naming the table and the row.
struct ContentReport {
    bool loaded = false;
    std::vector<std::string> problems;
    // 0 clean, 1 a problem or a load that failed.
    int exitCode() const { return loaded && problems.empty() ? 0 : 1; }
};

// Loads a content folder (one holding tables/, or the tables folder itself) with the game's own
// loader and linking steps, then checks it. The icon checks run when `assetsDir` is given.
ContentReport checkContent(const std::filesystem::path& contentDir,
                           const std::optional<std::filesystem::path>& assetsDir);

// check-content DIR [--assets DIR]: prints every problem and exits 0 clean, 1 on any problem,
// 2 on a wrong command line. Without --assets, the asset tree beside the tool's folder is used
// when there is one.
int runCheckContent(const std::vector<std::string>& args);

}  // namespace farmtool
