#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/FarmServerProcess.h"

// The game's content tables copied into a fresh temporary folder (<folder>/tables) that a test may
// change, for a farm-server whose gateway writes them; removed again by the destructor.
class ContentCopy {
public:
    ContentCopy();
    ~ContentCopy();
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // The folder to give farm-server as --content.
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path table(const std::string& name) const { return folder_ / "tables" / (name + ".json"); }
    // A table's rows as the copy holds them, and the copy's table replaced by rows.
    nlohmann::json readTable(const std::string& name) const;
    void writeTable(const std::string& name, const nlohmann::json& rows) const;
    // A farm-server serving this copy.
    FarmServerOptions serverOptions() const {
        FarmServerOptions options;
        options.contentDir = folder_.string();
        return options;
    }

private:
    std::filesystem::path folder_;
};
