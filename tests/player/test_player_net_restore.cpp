/*
 * Runs LogManager, the queue that brings a saved game back step by step, against the test server
 * and checks what reaches its host. Most tests use an in-memory host that records each outcome;
 * the last one puts the real local store and player behind the queue. Two sources drive a restore:
 * HTTP answers, delivered by drain(), and delays between steps, which pass when the scheduler is
 * advanced, so a test has to serve both in turn. The initial time in Ticker outlives a test, so it
 * is put back to 0 around each one that sets it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/Ticker.h"
#include "log/Me.h"
#include "manager/LogManager.h"
#include "net/LocalStoreManager.h"
#include "net/StoreRestoreHost.h"
#include "platform/core/Scheduler.h"
#include "FixedAnswerDatabase.h"
#include "test_player_core_fixture.h"
#include "test_player_net_fixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// The local store and the player's state as the restore sees them, in memory.
class MemoryRestoreHost : public LogManager::Host {
public:
    std::string id;
    std::map<std::string, json> store;
    json me;
    std::string selected;
    std::vector<std::string> missing;
    std::vector<std::string> failures;

    std::string playerId() const override { return id; }
    // Decides which way a restore goes: a game held here is taken as it is, otherwise the queue
    // asks the database for the record.
    bool hasStoredGame(const std::string& playerId) const override { return store.count(playerId) > 0; }
    // Sets both the selection and the player's state but writes nothing to the store, so a test
    // can tell this path from the database path by the absent "id" entry.
    void restoreStoredGame(const std::string& playerId) override {
        selected = playerId;
        me = store.at(playerId);
    }
    void resetMe(const json& savedGame) override { me = savedGame; }
    json meJSON() const override { return me; }
    void storeSet(const std::string& key, const json& value) override { store[key] = value; }
    void selectStoreEntry(const std::string& playerId) override { selected = playerId; }
    void playerMissing(const std::string& playerId) override { missing.push_back(playerId); }
    void restoreFailed(const std::string& reason) override { failures.push_back(reason); }
};

class RestoreTest : public NetServerTest {
protected:
    // Starting from 0 lets a test see whether the clock step ran, since a restored clock differs
    // from 0.
    void SetUp() override { Ticker::setInitialTime(0); }
    void TearDown() override {
        Ticker::setInitialTime(0);
        NetServerTest::TearDown();
    }
    // Runs the queue: answers arrive through the HTTP client, the step delays through the scheduler.
    void run() {
        queue.start([&] { ratios.push_back(queue.ratio()); }, [&] { ++completions; });
        // Each pass delivers the answers that are due, then lets one step delay elapse. Any of the
        // three outcomes ends the loop; the limit of 50 frames turns a queue that reports nothing
        // into a failed expectation instead of a hang.
        for (int frame = 0; frame < 50 && completions == 0 && host.missing.empty() && host.failures.empty(); ++frame) {
            drain();
            scheduler.advanceTime(LogManager::STEP_DELAY_SECONDS);
        }
    }

    MemoryRestoreHost host;
    platform::Scheduler scheduler;
    // Holds references to the scheduler and host, so it is declared after them: members are built
    // in this order and destroyed in reverse. It also needs net to exist when the fixture is
    // constructed, before SetUp runs.
    LogManager queue{*net, scheduler, host};
    std::vector<double> ratios;
    int completions = 0;
};

TEST_F(RestoreTest, RecordOnTheDatabaseIsRestoredStoredAndTheClockSet) {
    const json savedGame = loadNetFixture("saved_game.json");
    host.id = startedPlayer(*net, savedGame);
    run();
    EXPECT_EQ(completions, 1);
    // Three steps give four reports, one at the start and one after each step: 0/3, 1/3, 2/3 and
    // 3/3.
    EXPECT_EQ(ratios, (std::vector<double>{0.0, 1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(host.me, savedGame);
    EXPECT_EQ(host.store["id"], host.id);
    EXPECT_EQ(host.store[host.id], savedGame);
    EXPECT_EQ(host.selected, host.id);
    // The database keeps the stamp in milliseconds while the clock counts whole seconds, so the
    // division drops the fraction: 1999 ms would become 1.
    const auto stampMs = readNode("/players/" + host.id + "/startTime.json").get<std::int64_t>();
    EXPECT_EQ(Ticker::initialTime(), static_cast<std::int32_t>(stampMs / 1000));
}

TEST_F(RestoreTest, StoredGameIsRestoredWithoutReadingTheRecord) {
    const json stored = loadNetFixture("saved_game.json");
    // The record differs from the stored game on purpose, so the state restored afterwards shows
    // which of the two was used.
    host.id = startedPlayer(*net, json{{"myInfo", {{"lv", 1}}}});
    host.store[host.id] = stored;
    run();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(host.me, stored) << "the local store wins over the record";
    EXPECT_FALSE(host.store.count("id"));
    // Finding the game locally skips the record but not the clock step, which still asks the
    // server.
    EXPECT_NE(Ticker::initialTime(), 0);
}

TEST_F(RestoreTest, PlayerInNeitherPlaceIsReportedMissing) {
    host.id = "-Nnobody0000000000000";
    run();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(host.missing, (std::vector<std::string>{host.id}));
    EXPECT_TRUE(host.me.is_null()) << "no empty farm is restored";
    EXPECT_TRUE(host.store.empty());
}

TEST_F(RestoreTest, ServerGoneStopsTheQueueWithAFailure) {
    host.id = "-Nsomeone000000000000";
    // The server goes down before the first request, so the failure comes from the connection and
    // not from an answer.
    server.stop();
    run();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(host.failures.size(), 1u);
    EXPECT_TRUE(host.store.empty());
}

// The database's own errors carry a text, but an answer whose "error" member is something else
// (an object, a number) is still a failed step: the queue stops with a failure to retry, and a retry
// that is answered the same way fails the same way.
TEST_F(RestoreTest, AnErrorWhoseMemberIsNoTextFailsTheStepForARetry) {
    // The bodies cover an object and a number under "error". Reading either one as a string
    // without checking its type would throw instead of failing the step.
    for (const char* body : {R"({"error": {"code": 401, "message": "no"}})", R"({"error": 42})"}) {
        SCOPED_TRACE(body);
        FixedAnswerDatabase database(401, body);
        const auto client = makeClient(database.url(), server.secret());
        MemoryRestoreHost restoring;
        restoring.id = "-Nsomeone000000000000";
        LogManager restore(*client, scheduler, restoring);
        int done = 0;
        restore.start({}, [&] { ++done; });
        // One drain is enough because the failing request belongs to the first step, so no step
        // delay has to pass before it.
        drain();
        EXPECT_EQ(restoring.failures.size(), 1u);
        EXPECT_TRUE(restoring.missing.empty()) << "the database did not say the player is missing";
        EXPECT_TRUE(restore.hasFailed());

        restore.retry();
        drain();
        // A second entry proves that retry() sent the request again and that the earlier failure
        // did not block the new report.
        EXPECT_EQ(restoring.failures.size(), 2u);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(restoring.store.empty());
    }
}

TEST_F(RestoreTest, NewPlayerPassesEveryStepAtOnce) {
    run();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ratios.back(), 1.0);
    EXPECT_EQ(Ticker::initialTime(), 0);
    // Without a player id there is nothing to ask for: the steps finish with no request left open,
    // and the clock keeps the 0 from SetUp.
    EXPECT_EQ(http->pendingCount(), 0u);
}

// The restore queue can be replaced while its request is out and its next step waits: what
// arrives afterwards must not reach the queue that is gone (under ASan: no freed memory).
TEST_F(RestoreTest, AnswersAndDelaysForAReplacedQueueLeaveItAlone) {
    host.id = startedPlayer(*net, loadNetFixture("saved_game.json"));
    auto replaced = std::make_unique<LogManager>(*net, scheduler, host);
    replaced->start({}, [&] { ++completions; });
    // Destroyed while its request is still out; the drain below then delivers the answer with no
    // queue left to take it.
    replaced.reset();
    drain();
    scheduler.advanceTime(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(host.store.empty());

    host.store[host.id] = loadNetFixture("saved_game.json");
    replaced = std::make_unique<LogManager>(*net, scheduler, host);
    replaced->start({}, [&] { ++completions; });  // restores from the store; the next step waits
    replaced.reset();
    // Time moves before the drain here because what is left over in this round is a scheduled step
    // and not an HTTP answer.
    scheduler.advanceTime(1);
    drain();
    EXPECT_EQ(completions, 0);
}

// The game's own store and player behind the queue: what the database held is what the store keeps.
TEST_F(NetServerTest, GameStoreAndPlayerTakeTheDatabaseSavedGame) {
    loadPlayerTables();
    Ticker::setInitialTime(0);
    const json savedGame = readJsonFixture("starting-farm.json");
    const std::string id = startedPlayer(*net, savedGame);
    // The process id keeps test processes that run side by side out of each other's store.
    const auto storeDir = std::filesystem::temp_directory_path() / ("farm-net-restore-" + std::to_string(::getpid()));
    std::filesystem::remove_all(storeDir);
    {
        LocalStoreManager store("orvo", storeDir);
        Me me(id);
        me.setLocalStore(&store);
        StoreRestoreHost host(store, me);
        std::vector<std::string> reports;
        host.onPlayerMissing([&](const std::string& text) { reports.push_back("missing " + text); });
        host.onRestoreFailed([&](const std::string& text) { reports.push_back("failed " + text); });
        platform::Scheduler scheduler;
        LogManager queue(*net, scheduler, host);
        bool done = false;
        queue.start({}, [&] { done = true; });
        for (int frame = 0; frame < 50 && !done && reports.empty(); ++frame) {
            drain();
            scheduler.advanceTime(LogManager::STEP_DELAY_SECONDS);
        }
        EXPECT_TRUE(done);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(me.toJSON(), savedGame);
        EXPECT_EQ(store.data(LocalStoreManager::ID_KEY), id);
        EXPECT_EQ(store.myID(), id);
        ASSERT_NE(store.myLog(), nullptr);
        EXPECT_EQ(*store.myLog(), savedGame);
    }
    std::filesystem::remove_all(storeDir);
    Ticker::setInitialTime(0);
}

}  // namespace
}  // namespace orvo::test
