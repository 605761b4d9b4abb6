/*
 * Compares a saved game with what comes back after a restore and a write, walking both JSON trees
 * together and collecting the paths that differ. Members that only the written form has are not
 * reported.
 */
#include "log/SavedGameCheck.h"

#include "log/Me.h"
#include "net/LocalStoreManager.h"

namespace orvo {
namespace {

// Paths of members in the original that the written-back form lacks or holds differently.
void collectUnread(const nlohmann::json& original, const nlohmann::json& written, const std::string& path,
                   std::vector<std::string>& unread) {
    if (original.is_object() && written.is_object()) {
        for (const auto& [key, value] : original.items()) {
            const std::string member = path.empty() ? key : path + "/" + key;
            const auto found = written.find(key);
            if (found == written.end()) {
                unread.push_back(member);
            } else {
                collectUnread(value, *found, member, unread);
            }
        }
        return;
    }
    // Arrays and plain values are compared whole, so one changed element reports the path of its
    // array, without an index.
    if (original != written) unread.push_back(path);
}

}  // namespace

SavedGameCheck::Result SavedGameCheck::check(const nlohmann::json& savedGame) {
    Result result;
    if (!savedGame.is_object()) {
        result.unread.assign(1, "(the saved game is no JSON object)");
        return result;
    }
    // The store is declared before the player that points to it, so it is destroyed after the
    // player.
    LocalStoreManager store;
    Me player;
    player.setLocalStore(&store);
    player.reset(savedGame);
    result.written = player.toJSON();
    collectUnread(savedGame, result.written, "", result.unread);
    return result;
}

}  // namespace orvo
