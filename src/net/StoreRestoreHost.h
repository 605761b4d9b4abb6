#pragma once

#include <functional>
#include <string>

#include "manager/LogManager.h"

namespace orvo {

class LocalStoreManager;
class Me;

// The restore queue's view of the game: the local store "orvo" and the player's Me. What to do
// when the player is missing or a step fails is the preloader's (a new start, an alert); without
// a handler it is only logged.
class StoreRestoreHost : public LogManager::Host {
public:
    using Report = std::function<void(const std::string& text)>;

    // Both must outlive the host.
    StoreRestoreHost(LocalStoreManager& store, Me& me);

    void onPlayerMissing(Report handler) { onMissing_ = std::move(handler); }
    void onRestoreFailed(Report handler) { onFailed_ = std::move(handler); }

    std::string playerId() const override;
    bool hasStoredGame(const std::string& playerId) const override;
    void restoreStoredGame(const std::string& playerId) override;
    void resetMe(const nlohmann::json& savedGame) override;
    nlohmann::json meJSON() const override;
    void storeSet(const std::string& key, const nlohmann::json& value) override;
    void selectStoreEntry(const std::string& playerId) override;
    void playerMissing(const std::string& playerId) override;
    void restoreFailed(const std::string& reason) override;

private:
    LocalStoreManager& store_;
    Me& me_;
    Report onMissing_;
    Report onFailed_;
};

}  // namespace orvo
