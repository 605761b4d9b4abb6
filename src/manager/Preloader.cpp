/*
 * Runs the table, asset and saved-game loads side by side and folds their callbacks into one ratio
 * and one completion call. Each load gets its callbacks from relay() and finish(): the first
 * recomputes the ratio, the second sets that load's flag and lets checkEnd() test all three. The
 * callbacks hold a weak copy of alive_ and test it before touching this. A failed restore or table
 * load goes through an alert back to a retry.
 */
#include "manager/Preloader.h"

#include "app/SuperManager.h"
#include "data/DataClassRegistry.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/ConnectionAlert.h"
#include "manager/IStartupHost.h"
#include "manager/LogManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"

namespace orvo {

Preloader::Preloader(IStartupHost& host)
    : host_(host),
      dataLoader_(host.tableFetcher(), host.gameServer() + JSON_FOLDER, DataManager::current(),
                  DataClassRegistry::standard()) {
    dataLoader_.onlyAva = true;
    dataLoader_.lang = host.language();
}

Preloader::~Preloader() {
    // The id stays 0 until startAssets() has run, so a preloader destroyed before start() has
    // nothing to remove.
    if (fontListener_) SuperManager::assetHelperManager().removeEventListener(BITMAP_FONT_COMPLETE, fontListener_);
}

void Preloader::start(ProgressFunc progressFunc, CompFunc compFunc) {
    // A second call is ignored whole: its callbacks are dropped and the first pair stays in use.
    if (started_) return;
    started_ = true;
    progressFunc_ = std::move(progressFunc);
    compFunc_ = std::move(compFunc);
    // Must come first. For a new player this sets savedGameDone_ without calling checkEnd(), so
    // the end is noticed only if one of the other two loads finishes afterwards.
    startRestore();
    startDataLoader();
    startAssets();
}

// A new player has no saved game to restore: that third counts as done from the start.
void Preloader::startRestore() {
    restoring_ = !host_.localPlayer().objectId().empty();
    if (!restoring_) {
        savedGameDone_ = true;
        return;
    }
    std::weak_ptr<int> alive = alive_;
    host_.logManager().start(
        relay(), finish(&Preloader::savedGameDone_),
        [this, alive](const std::string& reason) {
            if (alive.expired()) return;
            ConnectionAlert::open(host_.windowManager(), "restore", reason, [this, alive] {
                if (!alive.expired()) host_.logManager().retry();
            });
        },
        [this, alive] {
            if (!alive.expired()) askAboutMissingPlayer();
        });
}

void Preloader::askAboutMissingPlayer() {
    std::weak_ptr<int> alive = alive_;
    host_.windowManager().openConfirmWindow(
        PLAYER_MISSING_TEXT,
        [this, alive] {
            if (!alive.expired()) startAfresh();
        },
        [this, alive] {
            if (!alive.expired()) host_.logManager().retry();
        });
}

// The player goes on as a new one: the start-up queue agrees the terms and makes a new record.
void Preloader::startAfresh() {
    // Logged before the id is cleared, because the message prints it.
    platform::logWarning("the saved game of " + host_.localPlayer().objectId() + " is lost; the player starts afresh");
    host_.localPlayer().setObjectId("");
    // From here relayProgress() counts this third as 1.0 instead of asking the log manager. The
    // other two loads may be done already, hence the checkEnd() below.
    restoring_ = false;
    savedGameDone_ = true;
    relayProgress();
    checkEnd();
}

// A failed load starts again from nothing; the tables it had read are read once more.
void Preloader::startDataLoader() {
    std::weak_ptr<int> alive = alive_;
    dataLoader_.start(relay(), finish(&Preloader::dataDone_), [this, alive](const std::string& message) {
        if (alive.expired()) return;
        ConnectionAlert::open(host_.windowManager(), "definitions", message, [this, alive] {
            if (!alive.expired()) startDataLoader();
        });
    });
}

void Preloader::startAssets() {
    AssetHelperManager& assets = SuperManager::assetHelperManager();
    std::weak_ptr<int> alive = alive_;
    fontListener_ = assets.addEventListener(AssetHelperManager::BITMAP_FONT_COMPLETE, [this, alive](platform::Event&) {
        if (!alive.expired()) announceFonts();
    });
    assets.start(relay(), finish(&Preloader::assetsDone_));
}

std::function<void()> Preloader::relay() {
    return [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) relayProgress();
    };
}

std::function<void()> Preloader::finish(bool Preloader::*done) {
    return [this, alive = std::weak_ptr<int>(alive_), done] {
        if (alive.expired()) return;
        this->*done = true;
        checkEnd();
    };
}

void Preloader::announceFonts() {
    if (fontsAnnounced_) return;
    fontsAnnounced_ = true;
    dispatchEventWith(BITMAP_FONT_COMPLETE);
}

void Preloader::relayProgress() {
    if (completed_) return;
    const double savedGame = restoring_ ? host_.logManager().ratio() : 1.0;
    // For a new player with the assets at 0.5 and the tables at 0.25 this gives 1/3 + 1/6 + 1/12,
    // about 0.58.
    ratio_ = savedGame / 3 + SuperManager::assetHelperManager().ratio() / 3 + dataLoader_.ratio() / 3;
    if (progressFunc_) progressFunc_(ratio_);
}

void Preloader::checkEnd() {
    if (completed_ || !dataDone_ || !assetsDone_ || !savedGameDone_) return;
    // Set before the callbacks run, so a late report or a repeated finish cannot lower the ratio
    // or complete twice.
    completed_ = true;
    ratio_ = 1;
    if (progressFunc_) progressFunc_(ratio_);
    if (compFunc_) compFunc_();
}

}  // namespace orvo
