#include "net/LocalStoreManager.h"

#include <exception>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace orvo {
namespace {

// At exit a busy disk gets two seconds, in steps of 20 ms, before the store gives up waiting.
constexpr int kExitWaitAttempts = 100;
constexpr int kExitWaitStepMs = 20;

}  // namespace

LocalStoreManager::LocalStoreManager(const std::string& storeName, const std::filesystem::path& dataDir) {
    try {
        store_ = platform::KeyValueStore::open(storeName, dataDir);
    } catch (const std::exception& error) {
        openError_ = error.what();
        platform::logError("local store cannot be opened; progress is kept for this run only: " + openError_);
    }
}

LocalStoreManager::LocalStoreManager() = default;

LocalStoreManager::~LocalStoreManager() { syncImage(); }

void LocalStoreManager::setMyID(const std::string& id) {
    syncImage();
    // A game made before there was any id (a new player, saved before the database answered)
    // belongs to the first id, unless that id holds a game of its own.
    const bool adoptsImage = myID_.empty() && image_ && imageChanged_;
    std::optional<nlohmann::json> imageWithoutId = adoptsImage ? std::move(image_) : std::nullopt;
    image_.reset();
    imageChanged_ = false;
    myID_ = id;
    nlohmann::json stored = storedValue(id);
    if (!stored.is_null()) {
        if (imageWithoutId) platform::logWarning("a game made before the player id was known gives way to the one stored");
        image_ = std::move(stored);
    } else if (imageWithoutId) {
        image_ = std::move(imageWithoutId);
        imageChanged_ = true;
    }
}

void LocalStoreManager::addLog(const std::string& section, const std::string& key, nlohmann::json value) {
    if (savingGameStopped_) return;
    if (!image_ || !image_->is_object()) {
        platform::logWarning("journal write to \"" + section + "\" without a stored game; left to the next save");
        return;
    }
    imageChanged_ = true;
    if (key.empty()) {
        (*image_)[section] = std::move(value);
        return;
    }
    auto& entries = (*image_)[section];
    if (!entries.is_object()) {
        // Only a damaged image lacks a journalled section; starting it afresh keeps the entry.
        platform::logWarning("stored game lacks section \"" + section + "\"; it is started afresh");
        entries = nlohmann::json::object();
    }
    entries[key] = std::move(value);
}

void LocalStoreManager::removeLog(const std::string& section, const std::string& key) {
    if (savingGameStopped_) return;
    if (!image_ || !image_->is_object()) return;
    const auto entries = image_->find(section);
    if (entries == image_->end() || !entries->is_object()) return;
    if (entries->erase(key) > 0) imageChanged_ = true;
}

void LocalStoreManager::addAllLog(nlohmann::json savedGame) {
    if (savingGameStopped_) {
        platform::logInfo("saving is off for the rest of this run; the game is not written to the local store");
        return;
    }
    image_ = std::move(savedGame);
    imageChanged_ = true;
    syncImage();
}

nlohmann::json LocalStoreManager::data(const std::string& key, const nlohmann::json& value) {
    if (!value.is_null()) {
        if (savingGameStopped_ && isCurrentPlayer(key)) {
            platform::logInfo("saving is off for the rest of this run; the game is not written to the local store");
            return storedValue(key);
        }
        storeValue(key, value);
        // A setting written whole is the run's setting from now on.
        if (key == SETTING_KEY && gameSetting_) gameSetting_ = GameSetting::create(value);
        if (isCurrentPlayer(key)) {
            // The current player's game written whole is the image from now on.
            image_ = value;
            imageChanged_ = false;
        }
    }
    return storedValue(key);
}

bool LocalStoreManager::has(const std::string& key) const {
    if (isCurrentPlayer(key) && image_) return true;
    return store_ ? store_->has(key) : memory_.contains(key);
}

GameSetting& LocalStoreManager::gameSetting(const std::string& firstStartLanguage) {
    if (gameSetting_) return *gameSetting_;
    if (has(SETTING_KEY)) {
        gameSetting_ = GameSetting::create(storedValue(SETTING_KEY));
    } else {
        gameSetting_ = GameSetting::makeDefault(firstStartLanguage);
        storeGameSetting();
    }
    return *gameSetting_;
}

void LocalStoreManager::storeGameSetting() {
    if (gameSetting_) storeValue(SETTING_KEY, gameSetting_->toJSON());
}

void LocalStoreManager::dispose() {
    if (store_) {
        store_->clear();
    } else {
        memory_ = nlohmann::json::object();
    }
    image_.reset();
    imageChanged_ = false;
    gameSetting_.reset();
}

void LocalStoreManager::stopSavingGame() {
    // What is stored under the player's key now is what the next start reads.
    image_.reset();
    imageChanged_ = false;
    savingGameStopped_ = true;
}

void LocalStoreManager::save() {
    const bool pending = flushStore([](bool ok, const std::string& error) {
        if (ok) {
            platform::trace("local store flushed after waiting for the disk");
        } else {
            platform::logWarning("local store flush failed: " + error);
        }
    });
    if (pending) platform::trace("local store flush pending");
}

void LocalStoreManager::saveBeforeExit(platform::Clock& clock) {
    // Shared: a flush still pending when the wait gives up may report after this function returned.
    auto done = std::make_shared<bool>(false);
    const bool pending = flushStore([done](bool ok, const std::string& error) {
        *done = true;
        if (!ok) platform::logError("local store flush failed at exit: " + error);
    });
    if (!pending) return;
    for (int attempt = 0; attempt < kExitWaitAttempts && !*done; ++attempt) {
        clock.sleepFor(kExitWaitStepMs);
        store_->poll();
    }
    if (!*done) platform::logError("local store still busy at exit; the last changes may be lost");
}

bool LocalStoreManager::flushStore(std::function<void(bool ok, const std::string& error)> onDone) {
    syncImage();
    if (!store_) return false;
    try {
        return store_->flush(std::move(onDone)) == platform::KeyValueStore::FlushStatus::Pending;
    } catch (const std::exception& error) {
        platform::logWarning(std::string("local store flush failed: ") + error.what());
        return false;
    }
}

void LocalStoreManager::poll() {
    if (store_) store_->poll();
}

void LocalStoreManager::syncImage() {
    // A player without an id is stored once the id arrives (setMyID).
    if (!image_ || !imageChanged_ || myID_.empty()) return;
    imageChanged_ = false;
    storeValue(myID_, *image_);
}

void LocalStoreManager::storeValue(const std::string& key, const nlohmann::json& value) {
    if (store_) {
        store_->set(key, value);
    } else {
        memory_[key] = value;
    }
}

nlohmann::json LocalStoreManager::storedValue(const std::string& key) const {
    if (isCurrentPlayer(key) && image_) return *image_;
    if (store_) return store_->get(key);
    const auto it = memory_.find(key);
    return it == memory_.end() ? nlohmann::json(nullptr) : *it;
}

}  // namespace orvo
