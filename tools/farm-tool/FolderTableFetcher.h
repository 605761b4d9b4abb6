#pragma once

#include <filesystem>

#include "data/TableFetcher.h"

namespace farmtool {

// Serves the definition files of a content folder to the game's own loader, so the tool
// reads a folder through exactly the code path the game uses for the server's answers.
class FolderTableFetcher : public orvo::TableFetcher {
public:
    explicit FolderTableFetcher(std::filesystem::path tablesDir);

    // `url` is the bare file name (the loader's base is empty); a name with a folder part is
    // refused, so a descriptor can never make the tool read outside the tables folder.
    void fetch(const std::string& url, OnBody onBody, OnError onError) override;

private:
    std::filesystem::path tablesDir_;
};

}  // namespace farmtool
