#include "net/LocalStoreManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace orvo {
LocalStoreManager::LocalStoreManager(const std::string& storeName, const std::filesystem::path& dataDir) {
    try {
        store_ = platform::KeyValueStore::open(storeName, dataDir);
    } catch (const std::exception& error) {
        platform::logError(std::string("local store cannot be opened; progress is kept for this run only: ") +
                           error.what());
    }
}

LocalStoreManager::~LocalStoreManager() = default;

void LocalStoreManager::setMyID(const std::string& id) {
    syncImage();
    myID_ = id;
    nlohmann::json stored = storedValue(id);
    image_ = stored.is_null() ? std::nullopt : std::optional<nlohmann::json>(std::move(stored));
    imageChanged_ = false;
}

void LocalStoreManager::addLog(const std::string& section, const std::string& key, const nlohmann::json& value) {
    if (!image_ || !image_->is_object()) {
        platform::logWarning("journal write to \"" + section + "\" without a stored game; left to the next save");
        return;
    }
    imageChanged_ = true;
    if (key.empty()) {
        (*image_)[section] = value;
        return;
    }
    auto& entries = (*image_)[section];
    if (!entries.is_object()) {
        // Only a damaged image lacks a journalled section; starting it afresh keeps the entry.
        platform::logWarning("stored game lacks section \"" + section + "\"; it is started afresh");
        entries = nlohmann::json::object();
    }
    entries[key] = value;
}

void LocalStoreManager::removeLog(const std::string& section, const std::string& key) {
    if (!image_ || !image_->is_object()) return;
    const auto entries = image_->find(section);
    if (entries == image_->end() || !entries->is_object()) return;
    if (entries->erase(key) > 0) imageChanged_ = true;
}

void LocalStoreManager::addAllLog(nlohmann::json savedGame) {
    image_ = std::move(savedGame);
    imageChanged_ = true;
    syncImage();
}

nlohmann::json LocalStoreManager::data(const std::string& key, const nlohmann::json& value) {
    if (!value.is_null()) {
        if (key == myID_ && image_) {
            image_ = value;
            imageChanged_ = true;
        }
        if (store_) {
            store_->set(key, value);
        } else {
            memory_[key] = value;
        }
    }
    return storedValue(key);
}

bool LocalStoreManager::has(const std::string& key) const {
    if (key == myID_ && image_) return true;
    return store_ ? store_->has(key) : memory_.contains(key);
}

void LocalStoreManager::dispose() {
    if (store_) {
        store_->clear();
    } else {
        memory_ = nlohmann::json::object();
    }
    image_.reset();
    imageChanged_ = false;
}

void LocalStoreManager::save() {
    syncImage();
    if (!store_) return;
    try {
        const auto status = store_->flush([](bool ok, const std::string& error) {
            if (ok) {
                platform::trace("local store flushed after waiting for the disk");
            } else {
                platform::logWarning("local store flush failed: " + error);
            }
        });
        if (status == platform::KeyValueStore::FlushStatus::Pending) platform::trace("local store flush pending");
    } catch (const std::exception& error) {
        platform::logWarning(std::string("local store flush failed: ") + error.what());
    }
}

void LocalStoreManager::poll() {
    if (store_) store_->poll();
}

void LocalStoreManager::syncImage() {
    if (!image_ || !imageChanged_) return;
    imageChanged_ = false;
    if (myID_.empty()) return;  // a player without an id is saved once the id arrives
    if (store_) {
        store_->set(myID_, *image_);
    } else {
        memory_[myID_] = *image_;
    }
}

nlohmann::json LocalStoreManager::storedValue(const std::string& key) const {
    if (key == myID_ && image_) return *image_;
    if (store_) return store_->get(key);
    const auto it = memory_.find(key);
    return it == memory_.end() ? nlohmann::json(nullptr) : *it;
}

}  // namespace orvo
