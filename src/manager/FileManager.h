#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace orvo {

class Me;

// The developer dump of the saved game. In developer runs, "lv_<level>.txt" in the application's
// folder receives the saved game as one length-prefixed UTF-8 string (a 16-bit big-endian byte
// count, then the bytes), replacing an older dump of that level. Other runs write nothing.
class FileManager {
public:
    FileManager(std::filesystem::path folder, bool developerRun);

    // Dumps the local player's saved game; true when a file was written.
    bool save(const Me& me);
    bool save(std::int64_t level, const nlohmann::json& savedGame);

    std::filesystem::path fileFor(std::int64_t level) const;

private:
    std::filesystem::path folder_;
    bool developerRun_;
};

}  // namespace orvo
