#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A per-application persistent store of JSON values by key, opened by name. Reads and writes go to an
// in-memory image; flush() writes what changed since the last flush (after clear(), the whole image) in
// one SQLite transaction, so a crash between flushes loses at most the unflushed changes and never leaves
// a half-written store. Two stores on one file keep each other's keys; for a key both changed, the later
// flush wins.
class KeyValueStore {
public:
    enum class FlushStatus { Flushed, Pending };
    using FlushCallback = std::function<void(bool ok, const std::string& error)>;

    // Opens (creating when needed) the store file "<name>.sqlite" inside dataDir.
    // Throws std::runtime_error with a clear message when the folder or file cannot be used.
    static std::unique_ptr<KeyValueStore> open(const std::string& name, const std::filesystem::path& dataDir);
    // The user's data folder: the given override when not empty, else $XDG_DATA_HOME/farm,
    // else ~/.local/share/farm.
    static std::filesystem::path defaultDataDir(const std::filesystem::path& override = {});

    ~KeyValueStore();  // flushes what is unflushed
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool has(const std::string& key) const;
    // The stored value, or null when the key is absent.
    nlohmann::json get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    std::vector<std::string> keys() const;
    void clear();

    // Flushed: the image is on disk now (onDone is not called). Pending: the disk was busy; onDone
    // reports success or failure once a later poll() managed or gave up.
    FlushStatus flush(FlushCallback onDone = {});
    // Retries a pending flush; the main loop calls it every frame.
    void poll();
    bool hasUnflushedChanges() const;
    const std::filesystem::path& file() const;

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
