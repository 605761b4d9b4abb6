#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class KeyValueStore;
}

namespace orvo {

// The local store: one persistent key-value object of the application. It holds the player id
// ("id"), the game settings ("setting") and, under the player id, the stored copy of the saved game
// (the image). The journal keeps the image current entry by entry in memory; only save() writes to
// the device, so a crash between flushes loses at most the changes since the last one.
class LocalStoreManager {
public:
    static constexpr const char* ID_KEY = "id";
    static constexpr const char* SETTING_KEY = "setting";

    // Opens the store of that name in the folder. A store that cannot be opened is logged and
    // replaced by one in memory, so the game still runs; nothing is then kept across runs.
    LocalStoreManager(const std::string& storeName, const std::filesystem::path& dataDir);
    ~LocalStoreManager();
    LocalStoreManager(const LocalStoreManager&) = delete;
    LocalStoreManager& operator=(const LocalStoreManager&) = delete;

    // The image: the value stored under the current player id; nullptr while there is none.
    const nlohmann::json* myLog() const { return image_ ? &*image_ : nullptr; }
    const std::string& myID() const { return myID_; }
    // Stores the current image under the current id, then points the image at the value stored
    // under the new id (none when absent). An image made while there was no id yet becomes the
    // first id's image, unless that id already holds a saved game of its own.
    void setMyID(const std::string& id);

    // Journal write: key "" replaces the whole section; any other key replaces the section's entry.
    void addLog(const std::string& section, const std::string& key, const nlohmann::json& value);
    // Deletes the entry when section and entry are present.
    void removeLog(const std::string& section, const std::string& key);
    // Stores the whole saved game under the current player id and makes it the image.
    void addAllLog(nlohmann::json savedGame);

    // Stores a non-null value under the top-level key; returns what is stored there (null if none).
    nlohmann::json data(const std::string& key, const nlohmann::json& value = nullptr);
    bool has(const std::string& key) const;
    // Clears every key of the store.
    void dispose();

    // Flushes the store to the device. Failures and a busy disk are only logged: the image in
    // memory stays, and the next flush writes it again.
    void save();
    // Lets a flush that found the disk busy finish; the main loop calls it every frame.
    void poll();
    bool isPersistent() const { return store_ != nullptr; }

private:
    // Copies a changed image into the store, under its player id.
    void syncImage();
    bool isCurrentPlayer(const std::string& key) const { return !myID_.empty() && key == myID_; }
    nlohmann::json storedValue(const std::string& key) const;
    void storeValue(const std::string& key, const nlohmann::json& value);

    std::unique_ptr<platform::KeyValueStore> store_;
    nlohmann::json memory_ = nlohmann::json::object();  // stands in when no store could be opened
    std::string myID_;
    std::optional<nlohmann::json> image_;
    bool imageChanged_ = false;
};

}  // namespace orvo
