/*
 * Carries out the steps of a player restore by forwarding each one to the local store or to the
 * live player object. It holds both by reference and keeps no game state itself. The two report
 * methods pass their text to a handler if one was set, and otherwise leave a warning in the log.
 */
#include "net/StoreRestoreHost.h"

#include "log/Me.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"

namespace orvo {

StoreRestoreHost::StoreRestoreHost(LocalStoreManager& store, Me& me) : store_(store), me_(me) {}

std::string StoreRestoreHost::playerId() const { return me_.objectId(); }

bool StoreRestoreHost::hasStoredGame(const std::string& playerId) const { return store_.has(playerId); }

void StoreRestoreHost::restoreStoredGame(const std::string& playerId) {
    // myLog() is given no id, so the entry has to be selected before it is read.
    store_.setMyID(playerId);
    const nlohmann::json* stored = store_.myLog();
    // A null result becomes an empty object, so reset() still runs for a player without a log.
    me_.reset(stored ? *stored : nlohmann::json::object());
}

void StoreRestoreHost::resetMe(const nlohmann::json& savedGame) { me_.reset(savedGame); }

nlohmann::json StoreRestoreHost::meJSON() const { return me_.toJSON(); }

void StoreRestoreHost::storeSet(const std::string& key, const nlohmann::json& value) { store_.data(key, value); }

void StoreRestoreHost::selectStoreEntry(const std::string& playerId) { store_.setMyID(playerId); }

void StoreRestoreHost::playerMissing(const std::string& playerId) {
    if (onMissing_) {
        onMissing_(playerId);
    } else {
        platform::logWarning("the player to restore is in neither the local store nor the database");
    }
}

void StoreRestoreHost::restoreFailed(const std::string& reason) {
    if (onFailed_) {
        onFailed_(reason);
    } else {
        platform::logWarning("restoring the player failed: " + reason);
    }
}

}  // namespace orvo
