#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "object/GameSetting.h"

namespace platform {
class Clock;
class KeyValueStore;
}  // namespace platform

namespace orvo {

// The local store: one persistent key-value object of the application. It holds the player id
// ("id"), the game settings ("setting") and, under the player id, the stored copy of the saved game
// (the image). The journal keeps the image current entry by entry in memory; only save(),
// saveBeforeExit() and closing the store write to the device, so a crash between flushes loses at
// most the changes since the last one.
class LocalStoreManager {
public:
    static constexpr const char* ID_KEY = "id";
    static constexpr const char* SETTING_KEY = "setting";
    // What the player is told when the store cannot be opened.
    static constexpr const char* OPEN_FAILED_NOTICE = "저장된 게임을 열 수 없습니다. 이번 게임의 진행은 저장되지 않습니다.";

    // Opens the store of that name in the folder. A store that cannot be opened is logged and
    // replaced by one in memory, so the game still runs; openError() then says why, for the
    // start-up to tell the player. The file that could not be read is never written to.
    LocalStoreManager(const std::string& storeName, const std::filesystem::path& dataDir);
    // A store in memory only, never on the device: the developer tools' players use it, so they
    // cannot touch the player's real store.
    LocalStoreManager();
    // Hands what the journal changed to the store, which writes it to the device as it closes.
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
    void addLog(const std::string& section, const std::string& key, nlohmann::json value);
    // Deletes the entry when section and entry are present.
    void removeLog(const std::string& section, const std::string& key);
    // Stores the whole saved game under the current player id and makes it the image.
    void addAllLog(nlohmann::json savedGame);

    // Stores a non-null value under the top-level key; returns what is stored there (null if none).
    nlohmann::json data(const std::string& key, const nlohmann::json& value = nullptr);
    bool has(const std::string& key) const;
    // The player's language and volumes: the one setting object of the run, which the game and its
    // settings window both read and change. The first call reads it from "setting", or, on a first
    // start, stores the default for the given language (flushed with the next save); every later
    // call gives the same object.
    GameSetting& gameSetting(const std::string& firstStartLanguage = "en");
    // Writes the run's setting under "setting" again after a change (no flush).
    void storeGameSetting();
    // Clears every key of the store.
    void dispose();

    // From now on the current player's game is no longer written: journal writes, whole-image
    // saves, writes under the player's key and the hand-over of the image at flushes and at close
    // are refused (the rest of the store still works). A developer load calls it once the loaded
    // game is stored and flushed, so the game still running in memory cannot write its older state
    // back over it before the next start.
    void stopSavingGame();
    bool isSavingGameStopped() const { return savingGameStopped_; }

    // Flushes the store to the device. Failures and a busy disk are only logged: the image in
    // memory stays, and the next flush writes it again.
    void save();
    // The last flush of a run: like save(), but a busy disk is waited for (two seconds at most),
    // since no later frame comes to finish it.
    void saveBeforeExit(platform::Clock& clock);
    // Lets a flush that found the disk busy finish; the main loop calls it every frame.
    void poll();
    bool isPersistent() const { return store_ != nullptr; }
    // Why the store could not be opened; empty when it was, or when it was meant to be in memory.
    const std::string& openError() const { return openError_; }

private:
    // Copies a changed image into the store, under its player id.
    void syncImage();
    bool isCurrentPlayer(const std::string& key) const { return !myID_.empty() && key == myID_; }
    // Syncs the image and flushes; true when the flush waits for a busy disk and onDone will
    // report. A failure at once is only logged.
    bool flushStore(std::function<void(bool ok, const std::string& error)> onDone);
    nlohmann::json storedValue(const std::string& key) const;
    void storeValue(const std::string& key, const nlohmann::json& value);

    std::unique_ptr<platform::KeyValueStore> store_;
    nlohmann::json memory_ = nlohmann::json::object();  // stands in when there is no store
    std::string openError_;
    std::string myID_;
    std::optional<nlohmann::json> image_;
    bool imageChanged_ = false;
    std::optional<GameSetting> gameSetting_;
    bool savingGameStopped_ = false;
};

}  // namespace orvo
