#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace farmserver {

// The definition tables the game reads from "/0.1/json/": files of <content>/tables and nothing
// outside it, whatever the request path says ("..", absolute paths, symlinks leading out).
class TableFolder {
public:
    explicit TableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The contents of the file named by the decoded request path below the folder, or nullopt when
    // there is no such file inside the folder.
    std::optional<std::string> read(const std::string& relativePath) const;

private:
    std::optional<std::filesystem::path> resolveInside(const std::string& relativePath) const;

    std::filesystem::path folder_;
};

}  // namespace farmserver
