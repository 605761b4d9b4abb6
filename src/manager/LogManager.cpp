/*
 * Restores the player at start-up by running a fixed list of steps, one at a time. Each step ends
 * in stepDone, which lets advance start the next one after a short delay, or in fail or
 * reportMissing, which leave index_ where it is so that retry can repeat the same step. Answers
 * and delays are wrapped by lifetime_, so they do nothing once the queue is gone. The two
 * selling-log calls take no part in the queue and only pass on to SellingLogFolder.
 */
#include "manager/LogManager.h"

#include <utility>

#include "app/Ticker.h"
#include "net/DatabaseKey.h"
#include "net/NetManager.h"
#include "net/trade/SellingLogFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace orvo {

LogManager::LogManager(NetManager& net, platform::Scheduler& scheduler, Host& host)
    : net_(net),
      scheduler_(scheduler),
      host_(host),
      steps_{&LogManager::findMe, &LogManager::findServerTime, &LogManager::findFriends} {}

void LogManager::start(Callback progressFunc, Callback compFunc, Failure failFunc, Callback missingFunc) {
    if (started_) {
        platform::logWarning("the restore queue runs once per run; a second start is ignored");
        return;
    }
    started_ = true;
    progress_ = std::move(progressFunc);
    complete_ = std::move(compFunc);
    failure_ = std::move(failFunc);
    missing_ = std::move(missingFunc);
    // The callbacks must be stored before this call, because the first step can fail at once, for
    // instance on a damaged player id.
    advance();
}

void LogManager::retry() {
    if (!failed_) return;
    // Cleared before the step runs, since the step may fail again within this call and set the
    // flag anew.
    failed_ = false;
    (this->*steps_[static_cast<std::size_t>(index_)])();
}

void LogManager::advance() {
    if (index_ + 1 < static_cast<int>(steps_.size())) {
        ++index_;
        // Counts the steps already finished: the three steps begin at 0, 1/3 and 2/3, and only the
        // end of the queue reports 1.
        ratio_ = static_cast<double>(index_) / static_cast<double>(steps_.size());
        (this->*steps_[static_cast<std::size_t>(index_)])();
        if (progress_) progress_();
        return;
    }
    ratio_ = 1.0;
    if (progress_) progress_();
    if (complete_) complete_();
}

// The delay also lets a step that finishes at once return to advance, which reports its progress
// before the next step begins.
void LogManager::stepDone() {
    scheduler_.delayCall(lifetime_.guard([this] { advance(); }), STEP_DELAY_SECONDS);
}

void LogManager::fail(const std::string& step, const nlohmann::json& error) {
    const std::string reason = FirebaseManager::errorText(error);
    platform::logWarning("restore step " + step + " failed: " + reason);
    // Set before anyone is told, so that the host or the callback may call retry straight away.
    failed_ = true;
    host_.restoreFailed(reason);
    if (failure_) failure_(reason);
}

void LogManager::reportMissing(const std::string& id) {
    failed_ = true;
    host_.playerMissing(id);
    if (missing_) missing_();
}

void LogManager::findMe() {
    const std::string id = host_.playerId();
    if (id.empty()) {
        stepDone();
        return;
    }
    // An id no database record can bear (a damaged store) would fail every step for ever, however
    // often it is tried again: the player is offered a new start, and whatever the store holds under
    // the id stays there.
    if (const std::string problem = DatabaseKey::problem(id); !problem.empty()) {
        platform::logWarning("restore: the stored player id cannot name a database record (" + problem + ")");
        reportMissing(id);
        return;
    }
    // A game in the local store wins: the database is not asked at all.
    if (host_.hasStoredGame(id)) {
        host_.restoreStoredGame(id);
        stepDone();
        return;
    }
    // The store is filled from the player's state, not from the raw answer, so resetMe must have
    // run by the time this is called.
    auto restored = lifetime_.guard([this, id] {
        host_.storeSet("id", id);
        host_.storeSet(id, host_.meJSON());
        host_.selectStoreEntry(id);
        stepDone();
    });
    auto failed = lifetime_.guard([this, id](const nlohmann::json& error) {
        // The error member is the database's to fill; only the text that names a missing player counts.
        if (FirebaseManager::errorText(error) == NetManager::PLAYER_MISSING) {
            platform::logWarning("restore: the player is in neither the local store nor the database");
            reportMissing(id);
            return;
        }
        fail("findMe", error);
    });
    net_.getPlayer(std::move(restored), std::move(failed), id,
                   lifetime_.guard([this](const nlohmann::json& savedGame) { host_.resetMe(savedGame); }));
}

void LogManager::findServerTime() {
    // Without an id the clock is not set here; PreloadManager asks for the server time in a step
    // of its own.
    const std::string id = host_.playerId();
    if (id.empty()) {
        stepDone();
        return;
    }
    net_.findServerTime(
        lifetime_.guard([this](std::int32_t serverSeconds) {
            Ticker::setInitialTime(serverSeconds);
            stepDone();
        }),
        lifetime_.guard([this](const nlohmann::json& error) { fail("findServerTime", error); }), id);
}

void LogManager::findFriends() { stepDone(); }

void LogManager::getUserSellingLogs(std::function<void(const nlohmann::json& raw)> success, NetManager::Failure error,
                                    const std::string& id, const std::shared_ptr<SellingLogList>& into) {
    SellingLogFolder::read(net_, std::move(success), std::move(error), id, into);
}

void LogManager::createSellingLog(NetManager::Answer success, NetManager::Failure error, const std::string& id,
                                  const SellingLogPtr& listing, const std::shared_ptr<SellingLogList>& sellingLogs) {
    SellingLogFolder::create(net_, std::move(success), std::move(error), id, listing, sellingLogs);
}

}  // namespace orvo
