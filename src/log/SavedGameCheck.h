#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvo {

// Whether a saved game from outside (a file, a database backup) restores with the record classes:
// it is read into a player of its own, with a store in memory of its own, and written back; every
// member of the original that the written form lacks or holds differently is named. The running
// player and the local store are never touched. The definitions must be loaded, as for any restore.
class SavedGameCheck {
public:
    struct Result {
        // The saved game as the record classes write it back.
        nlohmann::json written;
        // Paths ("section/key/member") of what could not be read back; empty: the game restores whole.
        std::vector<std::string> unread;

        bool restoresWhole() const { return unread.empty(); }
    };

    static Result check(const nlohmann::json& savedGame);
};

}  // namespace orvo
