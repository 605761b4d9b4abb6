#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helper/LifetimeToken.h"
#include "log/SellingLog.h"
#include "net/NetManager.h"

namespace platform {
class Scheduler;
}

namespace orvo {

// The restore queue the preloader runs once at start-up: the saved game from the local store, or
// from the database when the store lacks it; then the server time; then the friends (nothing yet).
class LogManager {
public:
    using Callback = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;

    // What the restore reads and fills: the local store and the player's state. The game connects
    // them to its LocalStoreManager and Me; tests give their own.
    class Host {
    public:
        virtual ~Host() = default;
        virtual std::string playerId() const = 0;
        // Whether the local store holds a saved game under the player's id.
        virtual bool hasStoredGame(const std::string& playerId) const = 0;
        // Selects the store's entry of the player and resets the player's state from it.
        virtual void restoreStoredGame(const std::string& playerId) = 0;
        // Resets the player's state from the database's saved game.
        virtual void resetMe(const nlohmann::json& savedGame) = 0;
        // The player's state as a saved game.
        virtual nlohmann::json meJSON() const = 0;
        virtual void storeSet(const std::string& key, const nlohmann::json& value) = 0;
        // Makes the store's entry under this id the one the game reads and writes.
        virtual void selectStoreEntry(const std::string& playerId) = 0;
        // Neither the store nor the database holds this player: the game offers a new start instead
        // of running on an empty farm.
        virtual void playerMissing(const std::string& playerId) = 0;
        // A step could not finish (no network, server error); the queue stops and nothing is lost.
        virtual void restoreFailed(const std::string& reason) = 0;
    };

    // Every piece must outlive the queue.
    LogManager(NetManager& net, platform::Scheduler& scheduler, Host& host);

    // Runs the queue once: progressFunc after each step begins and at the end, compFunc when done.
    // A step that fails stops the queue there and reports to the host and to failFunc; a player that
    // neither the store nor the database holds, or whose id no database record can bear, stops it
    // too, reported to the host and to missingFunc.
    void start(Callback progressFunc, Callback compFunc, Failure failFunc = {}, Callback missingFunc = {});
    // Runs the step that failed (or found no player) once more; nothing while no step has failed.
    void retry();
    bool hasFailed() const { return failed_; }
    double ratio() const { return ratio_; }
    int stepIndex() const { return index_; }

    static constexpr double STEP_DELAY_SECONDS = 0.05;

    // The stall's two folder calls (SellingLogFolder says how; the trade services call it directly).
    // into is emptied at once and filled with the usable listings of the answer; error is called on
    // every failure.
    void getUserSellingLogs(std::function<void(const nlohmann::json& raw)> success, NetManager::Failure error,
                            const std::string& id, const std::shared_ptr<SellingLogList>& into);
    // Posts the listing; on success it gets the new key and joins sellingLogs (the game's is Me's).
    void createSellingLog(NetManager::Answer success, NetManager::Failure error, const std::string& id,
                          const SellingLogPtr& listing, const std::shared_ptr<SellingLogList>& sellingLogs);

private:
    using Step = void (LogManager::*)();

    void advance();
    void stepDone();
    void findMe();
    void findServerTime();
    void findFriends();
    void fail(const std::string& step, const nlohmann::json& error);
    void reportMissing(const std::string& id);

    NetManager& net_;
    platform::Scheduler& scheduler_;
    Host& host_;
    // The queue may be replaced while an answer or a step delay is on its way; they then do nothing.
    LifetimeToken lifetime_;
    std::vector<Step> steps_;
    int index_ = -1;
    double ratio_ = 0.0;
    bool started_ = false;
    bool failed_ = false;
    Callback progress_;
    Callback complete_;
    Failure failure_;
    Callback missing_;
};

}  // namespace orvo
