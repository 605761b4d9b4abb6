#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/JsonTextWriter.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"

namespace platform {

namespace {

// Opening may meet another connection that is just committing; it is worth a short wait there, but
// never during play, where a busy disk only makes the flush pending.
constexpr int kOpenBusyWaitMs = 2000;
constexpr int kPlayBusyWaitMs = 0;
// At exit there is no later frame to retry in, so the last flush waits a little for a busy disk.
constexpr int kExitBusyWaitMs = 2000;
// A pending flush is retried once per poll(); the main loop polls every frame, so this is a few seconds.
constexpr int kMaxFlushAttempts = 300;

// WAL with synchronous=NORMAL: a commit is in the log file before flush() answers, so a crash or a
// kill of the game never loses a committed flush and never leaves a half-written store; only a power
// cut may take back the newest commits, never corrupting the file. A sync on every commit would cost
// much of a frame. Big pages suit the one large saved-game value; the log is checkpointed and cut
// back at a few megabytes so that it does not grow on the phone's storage.
constexpr const char* kSetUpSql =
    "PRAGMA page_size=16384;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=256;"
    "PRAGMA journal_size_limit=4194304;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

void checkName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        throw std::runtime_error("key-value store: \"" + name + "\" is not a usable store name");
    }
}

std::filesystem::path prepareFile(const std::string& name, const std::filesystem::path& dataDir) {
    checkName(name);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error || !std::filesystem::is_directory(dataDir)) {
        throw std::runtime_error("key-value store: cannot use the data folder " + dataDir.string() +
                                 (error ? ": " + error.message() : std::string(": not a folder")));
    }
    auto file = dataDir / (name + ".sqlite");
    if (std::filesystem::exists(file) && !std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("key-value store: " + file.string() + " is not a file");
    }
    return file;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return ".";
}

}  // namespace

struct KeyValueStore::Impl {
    explicit Impl(std::filesystem::path path) : file(std::move(path)), database(file) {}

    // Both throw std::runtime_error with the reason; open() adds the file's name.
    void setUp();
    void checkIntegrity();
    void load();
    // Writes what changed since the last successful write in one transaction; answers SQLite's code.
    int write();
    int writeEntries();
    void finishPendingFlush(bool ok, const std::string& error);
    bool hasChanges() const { return rewriteAll || !changedKeys.empty(); }
    std::string describe(const std::string& what) const { return "key-value store " + file.string() + ": " + what; }

    std::filesystem::path file;
    SqliteDatabase database;
    std::optional<SqliteStatement> upsert;
    std::optional<SqliteStatement> erase;
    std::map<std::string, nlohmann::json> image;
    // Keys set or removed since the last write; a removed key is one no longer in the image.
    std::set<std::string> changedKeys;
    // Rows whose value could not be read: kept on disk untouched unless the game replaces them.
    std::set<std::string> unreadableKeys;
    // After clear(): the next write replaces the whole table with the image.
    bool rewriteAll = false;
    bool flushPending = false;
    int flushAttempts = 0;
    std::vector<FlushCallback> waitingForFlush;
    std::string lastWriteError;
};

void KeyValueStore::Impl::setUp() {
    database.setBusyWaitMs(kOpenBusyWaitMs);
    // A damaged file is refused before anything (even the journal mode in its header) is written over
    // what it still holds.
    checkIntegrity();
    database.executeOrThrow(kSetUpSql, "not a usable store file");
    upsert.emplace(database, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    erase.emplace(database, "DELETE FROM entries WHERE key = ?1");
}

void KeyValueStore::Impl::checkIntegrity() {
    SqliteStatement check(database, "PRAGMA quick_check");
    if (!check.step()) throw std::runtime_error("not a usable store file: " + database.lastError());
    const std::string report(check.column(0));
    if (report != "ok") throw std::runtime_error("the file is damaged: " + report.substr(0, report.find('\n', 30)));
}

void KeyValueStore::Impl::load() {
    SqliteStatement rows(database, "SELECT key, value FROM entries");
    while (rows.step()) {
        const std::string key(rows.column(0));
        auto value = nlohmann::json::parse(rows.column(1), nullptr, false);
        if (value.is_discarded()) {
            logWarning(describe("the value of key \"" + key + "\" is not valid JSON; it is skipped"));
            unreadableKeys.insert(key);
            continue;
        }
        image.emplace(key, std::move(value));
    }
    if (rows.result() != SQLITE_DONE) throw std::runtime_error("cannot read the entries: " + database.lastError());
    database.setBusyWaitMs(kPlayBusyWaitMs);
}

int KeyValueStore::Impl::write() {
    int result = database.execute("BEGIN IMMEDIATE");
    if (result != SQLITE_OK) {
        lastWriteError = database.lastError();
        return result;
    }
    result = writeEntries();
    if (result == SQLITE_OK) result = database.execute("COMMIT");
    if (result != SQLITE_OK) {
        lastWriteError = database.lastError();
        database.execute("ROLLBACK");
        return result;
    }
    changedKeys.clear();
    rewriteAll = false;
    return SQLITE_OK;
}

int KeyValueStore::Impl::writeEntries() {
    const auto store = [this](const std::string& key, const nlohmann::json& value) {
        // Invalid UTF-8 in a string must not make the whole save fail: such bytes are written as U+FFFD.
        const auto text = JsonTextWriter::write(value);
        upsert->bind(1, key);
        upsert->bind(2, text);
        upsert->step();
        return upsert->reset();
    };
    if (rewriteAll) {
        if (const int cleared = database.execute("DELETE FROM entries"); cleared != SQLITE_OK) return cleared;
        for (const auto& [key, value] : image) {
            if (const int stored = store(key, value); stored != SQLITE_DONE) return stored;
        }
        return SQLITE_OK;
    }
    for (const auto& key : changedKeys) {
        const auto entry = image.find(key);
        int result = SQLITE_DONE;
        if (entry != image.end()) {
            result = store(key, entry->second);
        } else {
            erase->bind(1, key);
            erase->step();
            result = erase->reset();
        }
        if (result != SQLITE_DONE) return result;
    }
    return SQLITE_OK;
}

void KeyValueStore::Impl::finishPendingFlush(bool ok, const std::string& error) {
    flushPending = false;
    flushAttempts = 0;
    // Taken out first: a callback may flush again and start a new wait.
    auto callbacks = std::move(waitingForFlush);
    waitingForFlush.clear();
    for (auto& callback : callbacks) callback(ok, error);
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& name, const std::filesystem::path& dataDir) {
    auto file = prepareFile(name, dataDir);
    auto impl = std::make_unique<Impl>(std::move(file));
    try {
        impl->setUp();
        impl->load();
    } catch (const std::runtime_error& error) {
        // SQLite's own message ("file is not a database") says little without the file's name.
        throw std::runtime_error(impl->describe(error.what()));
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::filesystem::path KeyValueStore::defaultDataDir(const std::filesystem::path& override) {
    if (!override.empty()) return override;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "farm";
    }
    return std::filesystem::path(homeFolder()) / ".local" / "share" / "farm";
}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

KeyValueStore::~KeyValueStore() {
    // Waiting callbacks are dropped: their owners may already be gone at exit.
    if (!impl_->hasChanges()) return;
    impl_->database.setBusyWaitMs(kExitBusyWaitMs);
    if (const int result = impl_->write(); result != SQLITE_OK) {
        logError(impl_->describe("the last changes could not be written at exit: " + impl_->lastWriteError));
    }
}

bool KeyValueStore::has(const std::string& key) const {
    return impl_->image.contains(key);
}

nlohmann::json KeyValueStore::get(const std::string& key) const {
    const auto entry = impl_->image.find(key);
    return entry == impl_->image.end() ? nlohmann::json() : entry->second;
}

void KeyValueStore::set(const std::string& key, nlohmann::json value) {
    impl_->image[key] = std::move(value);
    impl_->changedKeys.insert(key);
    impl_->unreadableKeys.erase(key);
}

void KeyValueStore::remove(const std::string& key) {
    const bool wasStored = impl_->image.erase(key) > 0 || impl_->unreadableKeys.erase(key) > 0;
    if (wasStored) impl_->changedKeys.insert(key);
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> result;
    result.reserve(impl_->image.size());
    for (const auto& [key, value] : impl_->image) result.push_back(key);
    return result;
}

void KeyValueStore::clear() {
    impl_->image.clear();
    impl_->changedKeys.clear();
    impl_->unreadableKeys.clear();
    impl_->rewriteAll = true;
}

KeyValueStore::FlushStatus KeyValueStore::flush(FlushCallback onDone) {
    // A flush already waiting for the disk will carry these changes too.
    if (impl_->flushPending) {
        if (onDone) impl_->waitingForFlush.push_back(std::move(onDone));
        return FlushStatus::Pending;
    }
    if (!impl_->hasChanges()) return FlushStatus::Flushed;
    if (impl_->write() == SQLITE_OK) return FlushStatus::Flushed;
    logWarning(impl_->describe("flush delayed: " + impl_->lastWriteError));
    impl_->flushPending = true;
    impl_->flushAttempts = 1;
    if (onDone) impl_->waitingForFlush.push_back(std::move(onDone));
    return FlushStatus::Pending;
}

void KeyValueStore::poll() {
    if (!impl_->flushPending) return;
    if (impl_->write() == SQLITE_OK) {
        impl_->finishPendingFlush(true, {});
        return;
    }
    if (++impl_->flushAttempts < kMaxFlushAttempts) return;
    // The changes stay in the image and unflushed; the next flush tries again.
    const auto error = impl_->describe("flush failed: " + impl_->lastWriteError);
    logError(error);
    impl_->finishPendingFlush(false, error);
}

bool KeyValueStore::hasUnflushedChanges() const {
    return impl_->hasChanges();
}

const std::filesystem::path& KeyValueStore::file() const {
    return impl_->file;
}

}  // namespace platform
