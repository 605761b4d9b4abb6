#pragma once

#include <filesystem>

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

private:
    std::filesystem::path folder_;
};
