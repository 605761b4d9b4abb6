/*
 * Checks a store of JSON values kept in one SQLite file, from set() and flush() to what a later
 * open() reads back. The fixture gives each test its own temporary folder, and a test may open
 * several stores on the same file there. Many tests change a store, let it go and look through a
 * new one, so that what counts is what reached the disk. A second SQLite connection can hold the
 * write lock, which makes a flush pending until poll() finishes it or gives up. The last test
 * covers how the data folder is chosen from the environment.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::KeyValueStore;

namespace {

const fs::path kFixtures = fs::path(FARM_SOURCE_DIR) / "tests/fixtures/platform/store";

// Reads through the stream buffer in binary mode, so whitespace and zero bytes are kept. A file
// that cannot be opened gives an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another connection on the store's file that holds the write lock, as a second process would.
class WriteLock {
public:
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
    // and leave the store free to flush.
    explicit WriteLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() {
        // After an explicit release() this second COMMIT finds no open transaction and fails,
        // which does no harm because its result is ignored.
        release();
        sqlite3_close(db_);
    }
    void release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        // mkdtemp() writes the real name over the six X characters, so it needs a writable buffer,
        // and the folder name may be read from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only named here, not created: opening a store has to make the folder itself.
        dataDir = root / "data";
    }
    void TearDown() override {
        // The sink from captureWarnings() holds a pointer to this fixture, so it must be replaced
        // before the fixture is destroyed.
        platform::setLogSink({});
        fs::remove_all(root);
    }

    // Each call makes a separate store on the same file, owned by the caller.
    std::unique_ptr<KeyValueStore> open() { return KeyValueStore::open("orvo", dataDir); }
    fs::path storeFile() const { return dataDir / "orvo.sqlite"; }
    // copy_file() throws when the target exists, so a test that installs a second fixture must
    // empty dataDir first.
    void installFixture(const std::string& name) {
        fs::create_directories(dataDir);
        fs::copy_file(kFixtures / name, storeFile());
    }
    // Records from this call on, so a test that expects warnings from loading must call it before
    // open(). The line is only a view and is copied to outlive the log call.
    void captureWarnings() {
        platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            if (level >= platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    }

    fs::path root;
    fs::path dataDir;
    std::vector<std::string> warnings;
};

TEST_F(KeyValueStoreTest, ValuesSurviveAFlushAndAReopen) {
    const std::vector<std::pair<std::string, json>> values = {
        {"id", ""},
        {"setting", {{"lang", "ko"}, {"bgmVolume", 0.5}, {"effectVolume", 1}}},
        {"-Nabc123", {{"myInfo", {{"nick", "농부"}}}, {"fieldLog", json::array({{{"k", "13_1"}, {"q", -2}}})}}},
        {"number", 9007199254740991LL},
        {"empty object", json::object()},
        {"null", nullptr},
        {"키", "값"},
    };
    {
        auto store = open();
        EXPECT_TRUE(fs::exists(storeFile()));
        for (const auto& [key, value] : values) store->set(key, value);
        EXPECT_TRUE(store->hasUnflushedChanges());
        EXPECT_EQ(store->flush(), KeyValueStore::FlushStatus::Flushed);
        EXPECT_FALSE(store->hasUnflushedChanges());
    }
    // The first store is gone by now, so these values can only come from the file.
    const auto store = open();
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->has(key));
        EXPECT_EQ(store->get(key), value);
    }
    // The keys come in byte order: "-" sorts before the letters, and the Korean key, whose first
    // UTF-8 byte is above 0x7F, comes last.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"-Nabc123", "empty object", "id", "null", "number", "setting", "키"}));
    EXPECT_FALSE(store->has("missing"));
    // A missing key reads as null, just like the stored null above, so only has() tells the two
    // apart.
    EXPECT_TRUE(store->get("missing").is_null());
    EXPECT_EQ(store->file(), storeFile());
}

TEST_F(KeyValueStoreTest, RemoveAndClearReachTheDisk) {
    {
        auto store = open();
        for (const char* key : {"a", "b", "c"}) store->set(key, key);
        store->flush();
        store->remove("b");
        store->remove("never there");
        store->flush();
    }
    {
        auto store = open();
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "c"}));
        // Clearing and setting share one flush, and their order counts: "a" and "c" must go while
        // the "id" set afterwards stays.
        store->clear();
        store->set("id", "");
        store->flush();
    }
    EXPECT_EQ(open()->keys(), (std::vector<std::string>{"id"}));
}

TEST_F(KeyValueStoreTest, ACrashLosesOnlyTheUnflushedChanges) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child plays the game: it saves, changes more, and dies without any clean-up.
        auto store = open();
        store->set("id", "p1");
        store->set("p1", {{"level", 3}});
        // The parent sees only the exit code, so 2 reports that the first flush failed.
        if (store->flush() != KeyValueStore::FlushStatus::Flushed) _exit(2);
        store->set("p1", {{"level", 4}});
        store->set("later", true);
        store->remove("id");
        // _exit() runs no destructors, so the store cannot flush on its way out, and the child
        // never reaches TearDown(), which would delete the folder the parent still needs.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const auto store = open();
    // The three changes after the flush are lost together: "id" is not removed, the level is still
    // 3 and "later" was never written.
    EXPECT_EQ(store->get("id"), "p1");
    EXPECT_EQ(store->get("p1"), json({{"level", 3}}));
    EXPECT_FALSE(store->has("later"));
}

TEST_F(KeyValueStoreTest, ADestroyedStoreHasFlushedItsChanges) {
    // The temporary store dies at the end of this statement, so its destructor must have written
    // the change before the next line opens the file.
    open()->set("setting", {{"lang", "en"}});
    EXPECT_EQ(open()->get("setting"), json({{"lang", "en"}}));
}

TEST_F(KeyValueStoreTest, AFileThatIsNoSoundDatabaseIsRefusedAndLeftAsItWas) {
    for (const char* fixture : {"not-a-database.sqlite", "damaged.sqlite"}) {
        SCOPED_TRACE(fixture);
        fs::remove_all(dataDir);
        installFixture(fixture);
        const auto before = readBytes(storeFile());
        try {
            open();
            ADD_FAILURE() << "opened a bad file";
        } catch (const std::runtime_error& error) {
            // The message must name the file, so that a user can tell which one was refused.
            EXPECT_NE(std::string(error.what()).find(storeFile().string()), std::string::npos) << error.what();
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both
        // files.
        EXPECT_TRUE(readBytes(storeFile()) == before) << "the refused file was changed";
    }
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsANewStore) {
    fs::create_directories(dataDir);
    // SQLite takes a file of zero bytes for an empty database, so this one must not be refused as
    // damaged.
    std::ofstream(storeFile()).close();
    auto store = open();
    EXPECT_TRUE(store->keys().empty());
    store->set("id", "");
    EXPECT_EQ(store->flush(), KeyValueStore::FlushStatus::Flushed);
}

TEST_F(KeyValueStoreTest, AnUnreadableValueIsSkippedButNotErased) {
    installFixture("unreadable-row.sqlite");
    captureWarnings();
    {
        auto store = open();
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"good", "id"}));
        EXPECT_EQ(store->get("good"), json({{"a", 1}}));
        store->set("id", "p2");
        store->flush();
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"broken\""), std::string::npos) << warnings[0];

    // Still on disk after a flush of other keys; replacing it is the game's choice.
    auto store = open();
    // The second open warns again, which shows that the unreadable row outlived the flush of "id".
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(store->get("id"), "p2");
    // keys() does not list "broken", yet its removal must still reach the disk; the silent open
    // below proves that it did.
    store->remove("broken");
    store->flush();
    warnings.clear();
    open();
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyValueStoreTest, ABusyDiskMakesTheFlushPendingUntilAPollManages) {
    auto store = open();
    store->set("id", "p1");
    store->flush();
    captureWarnings();

    std::optional<bool> outcome;
    // Held in an optional so that the lock can end in the middle of the test, while the store is
    // still waiting.
    std::optional<WriteLock> lock(storeFile());
    store->set("id", "p2");
    EXPECT_EQ(store->flush([&](bool ok, const std::string&) { outcome = ok; }), KeyValueStore::FlushStatus::Pending);
    store->set("setting", {{"lang", "ja"}});  // changed while waiting: carried by the same flush
    store->poll();
    // A poll against the lock neither calls back nor drops the changes.
    EXPECT_FALSE(outcome.has_value());
    EXPECT_TRUE(store->hasUnflushedChanges());

    lock.reset();
    store->poll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(*outcome);
    EXPECT_FALSE(store->hasUnflushedChanges());
    store.reset();
    const auto reopened = open();
    EXPECT_EQ(reopened->get("id"), "p2");
    EXPECT_EQ(reopened->get("setting"), json({{"lang", "ja"}}));
}

TEST_F(KeyValueStoreTest, APendingFlushThatNeverManagesReportsAFailureAndKeepsTheChanges) {
    auto store = open();
    captureWarnings();
    WriteLock lock(storeFile());
    std::vector<std::pair<bool, std::string>> outcomes;
    store->set("id", "p1");
    const auto record = [&](bool ok, const std::string& error) { outcomes.emplace_back(ok, error); };
    EXPECT_EQ(store->flush(record), KeyValueStore::FlushStatus::Pending);
    EXPECT_EQ(store->flush(record), KeyValueStore::FlushStatus::Pending);  // joins the same wait
    // The bound lets a store that never gives up fail at the size check below instead of hanging
    // the test.
    for (int frame = 0; frame < 10000 && outcomes.empty(); ++frame) store->poll();

    // Both callers get an answer when the shared wait ends, although the second flush() started no
    // wait of its own.
    ASSERT_EQ(outcomes.size(), 2u);
    for (const auto& [ok, error] : outcomes) {
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("locked"), std::string::npos) << error;
    }
    EXPECT_TRUE(store->hasUnflushedChanges());
    lock.release();
    // The changes were kept after the failure, so a plain flush writes them once the lock is gone.
    EXPECT_EQ(store->flush(), KeyValueStore::FlushStatus::Flushed);
    EXPECT_EQ(open()->get("id"), "p1");
}

TEST_F(KeyValueStoreTest, TwoStoresOnOneFileKeepEachOthersKeysAndTheLastFlushWins) {
    auto first = open();
    auto second = open();
    first->set("shared", "first");
    first->set("mine", 1);
    second->set("shared", "second");
    second->set("yours", 2);
    EXPECT_EQ(first->flush(), KeyValueStore::FlushStatus::Flushed);
    // The second store was opened before "mine" existed and still must not erase it, so a flush
    // may write only the keys its own store changed.
    EXPECT_EQ(second->flush(), KeyValueStore::FlushStatus::Flushed);
    first.reset();
    second.reset();
    const auto store = open();
    EXPECT_EQ(store->get("shared"), "second");
    EXPECT_EQ(store->get("mine"), 1);
    EXPECT_EQ(store->get("yours"), 2);
}

TEST_F(KeyValueStoreTest, BrokenTextInAValueDoesNotStopTheFlush) {
    {
        auto store = open();
        // Three bytes of a whole character and one lone lead byte make the length 4. The lone byte
        // reads back as U+FFFD.
        store->set("nick", std::string("농\xEB", 4));  // cut in the middle of a character
        EXPECT_EQ(store->flush(), KeyValueStore::FlushStatus::Flushed);
    }
    EXPECT_EQ(open()->get("nick"), "농\uFFFD");
}

TEST_F(KeyValueStoreTest, UnusableNamesAndFoldersAreRefused) {
    fs::create_directories(root);
    std::ofstream(root / "plain-file").close();
    const std::vector<std::pair<std::string, fs::path>> cases = {
        {"", dataDir}, {"..", dataDir}, {"../escape", dataDir}, {"a/b", dataDir}, {"orvo", root / "plain-file"},
        {"orvo", root / "plain-file" / "below"},
    };
    for (const auto& [name, folder] : cases) {
        SCOPED_TRACE(name + " in " + folder.string());
        EXPECT_THROW(KeyValueStore::open(name, folder), std::runtime_error);
    }
    // From dataDir the name "../escape" would have landed here, one folder up.
    EXPECT_FALSE(fs::exists(root / "escape.sqlite"));
    EXPECT_NO_THROW(KeyValueStore::open("orvo", dataDir / "deeper" / "still"));
}

TEST(KeyValueStoreDataDir, FollowsTheOverrideThenXdgThenHome) {
    struct Case {
        fs::path override;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // The override is used as it stands, while the other two get a subfolder added. An empty
    // XDG_DATA_HOME counts as unset and falls through to HOME.
    const std::vector<Case> cases = {
        {"/custom", "/xdg", "/home/u", "/custom"},
        {"", "/xdg", "/home/u", "/xdg/farm"},
        {"", "", "/home/u", "/home/u/.local/share/farm"},
        {"", nullptr, "/home/u", "/home/u/.local/share/farm"},
    };
    // Copies the value, since the pointer from getenv() may not survive the setenv() calls below.
    // nullopt keeps an unset variable apart from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    // The environment belongs to the whole process, so the old values are put back for the tests
    // that run later. A failed EXPECT does not leave the loop, so that step is still reached.
    const auto savedXdg = saved("XDG_DATA_HOME");
    const auto savedHome = saved("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        restore("HOME", std::string(c.home));
        EXPECT_EQ(KeyValueStore::defaultDataDir(c.override), c.expected);
    }
    restore("XDG_DATA_HOME", savedXdg);
    restore("HOME", savedHome);
}

}  // namespace
