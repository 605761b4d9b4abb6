/*
 * Tracks the entered players as plain pointers it does not own, so a player must leave before it
 * is destroyed.
 */
#include "log/object/PlayerProgress.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orvo {
namespace {

std::vector<const PlayerProgress*>& entered() {
    static std::vector<const PlayerProgress*> players;
    return players;
}

}  // namespace

const PlayerProgress& PlayerProgress::current() {
    if (entered().empty()) {
        throw std::logic_error("the player's level and counters are read while no player record exists");
    }
    return *entered().back();
}

void PlayerProgress::enter(const PlayerProgress& player) { entered().push_back(&player); }

void PlayerProgress::leave(const PlayerProgress& player) {
    auto& players = entered();
    // Removes the player wherever it stands: if A then B entered and A leaves, B still answers.
    players.erase(std::remove(players.begin(), players.end(), &player), players.end());
}

}  // namespace orvo
