/*
 * Runs the game's network client against a real farm-server on loopback and checks what the
 * database then holds. An operation queues its request, drain() runs the shared HTTP client until
 * it is idle, and the callbacks fill locals that are checked afterwards, while readNode looks at
 * the server without going through the client. Saves depend on a writer stamp: findServerTime
 * writes and remembers it, and a save whose stamp no longer matches the record goes to the
 * duplicate handler. wireRequests() has to come last in a test, because it destroys net and stops
 * the server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/Ticker.h"
#include "log/AdverLog.h"
#include "log/Me.h"
#include "log/SellingLog.h"
#include "net/FirebaseManager.h"
#include "platform/core/Log.h"
#include "test_player_net_fixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// Follows one player through create, start, restore, save and developer save, then compares the
// requests on the wire. The order matters: the id comes from the create answer, and save needs the
// stamp that findServerTime takes.
TEST_F(NetServerTest, PlayerRecordOperationsWriteTheRecordAndTakeTheStamp) {
    const json savedGame = loadNetFixture("saved_game.json");
    json createAnswer;
    net->createMe([&](const json& answer) { createAnswer = answer; }, {}, savedGame);
    drain();
    // The database chooses the key of the new record and returns it as "name"; the later paths are
    // built from it.
    const std::string id = createAnswer.value("name", "");
    ASSERT_EQ(id.size(), 20u);
    json record = readNode("/players/" + id + ".json");
    EXPECT_EQ(record["json"], savedGame);
    EXPECT_TRUE(record["startTime"].is_number_integer());
    EXPECT_FALSE(net->writerStamp().has_value()) << "the stamp of a run comes from findServerTime only";

    std::int32_t seconds = 0;
    net->findServerTime([&](std::int32_t s) { seconds = s; }, {}, id);
    drain();
    record = readNode("/players/" + id + ".json");
    ASSERT_TRUE(net->writerStamp().has_value());
    // The stamp is kept as the JSON text of startTime, in milliseconds, while the callback gets
    // whole seconds: 1800000000123 would give the stamp "1800000000123" and 1800000000 seconds.
    EXPECT_EQ(*net->writerStamp(), record["startTime"].dump());
    EXPECT_EQ(seconds, record["startTime"].get<std::int64_t>() / 1000);
    EXPECT_EQ(record["json"], savedGame) << "the stamp write is a PATCH and keeps the saved game";

    json restored;
    bool got = false;
    net->getPlayer([&] { got = true; }, {}, id, [&](const json& game) { restored = game; });
    drain();
    EXPECT_TRUE(got);
    EXPECT_EQ(restored, savedGame);

    json later = savedGame;
    later["myInfo"]["lv"] = 8;
    bool saved = false;
    net->save([&] { saved = true; }, {}, id, later);
    drain();
    EXPECT_TRUE(saved);
    record = readNode("/players/" + id + ".json");
    EXPECT_EQ(record["json"], later);
    // After a save the client and the record must still agree on the stamp, otherwise this same
    // client would look like a second device at its next save.
    EXPECT_EQ(*net->writerStamp(), record["startTime"].dump());

    // The developer save keeps the saved game where a restore looks for it.
    bool updated = false;
    net->updateMe([&] { updated = true; }, {}, id, json{{"user", {{"name", "dev"}}}, {"data", savedGame}});
    drain();
    EXPECT_TRUE(updated);
    record = readNode("/players/" + id + ".json");
    EXPECT_EQ(record["json"], savedGame);
    EXPECT_EQ(record["user"], (json{{"name", "dev"}}));
    EXPECT_FALSE(record.contains("data"));
    EXPECT_EQ(*net->writerStamp(), record["startTime"].dump());

    const std::string p = "/players/" + id;
    // Each PATCH (stamp, save, developer save) arrives as a POST with the method override.
    const std::vector<std::string> expected = {
        "GET " + p + "/startTime.json 200", "GET " + p + "/startTime.json 200", "GET " + p + ".json 200",
        "POST " + p + ".json 200",           "POST " + p + ".json 200",           "POST " + p + ".json 200",
        "POST /players.json 200",
    };
    // wireRequests() returns its lines sorted, so the expected list has to be sorted too; the
    // comparison covers which requests were made and how often, not their order.
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    // The test's own reads (readNode) are GETs of p.json too: leave them out of the comparison.
    std::vector<std::string> wire = wireRequests();
    // One GET of the whole record belongs to getPlayer, hence the - 1. The test read the record
    // four times itself, so five such lines are logged and four are removed, which leaves seven
    // requests.
    const auto ownReads = std::count(wire.begin(), wire.end(), "GET " + p + ".json 200") - 1;
    for (auto i = 0; i < ownReads; ++i) wire.erase(std::find(wire.begin(), wire.end(), "GET " + p + ".json 200"));
    EXPECT_EQ(wire, sortedExpected);
}

// A developer save replaces the members it names and must leave the others alone. The social key
// serves as the witness, because it sits on the record under a key the database made.
TEST_F(NetServerTest, DeveloperSaveKeepsTheRecordsOtherMembers) {
    const json savedGame = loadNetFixture("saved_game.json");
    const std::string id = startedPlayer(*net, savedGame);
    // updateSocialKey takes no player id, so it finds the record through this source.
    net->setMyIdSource([&] { return id; });
    std::string socialChild;
    net->updateSocialKey("fb_1234", [&](const json& answer) { socialChild = answer.value("name", ""); }, {});
    drain();
    ASSERT_FALSE(socialChild.empty());

    json later = savedGame;
    later["myInfo"]["shopLv"] = 9;
    bool updated = false;
    net->updateMe([&] { updated = true; }, {}, id, json{{"user", {{"nick", "dev"}}}, {"data", later}});
    drain();
    EXPECT_TRUE(updated);
    const json record = readNode("/players/" + id + ".json");
    EXPECT_EQ(record["json"], later);
    EXPECT_EQ(record["user"], (json{{"nick", "dev"}}));
    EXPECT_EQ(record[socialChild], (json{{"socialKey", "fb_1234"}})) << "the Facebook login stays on the record";
    EXPECT_EQ(*net->writerStamp(), record["startTime"].dump());
}

// Walks listings, adverts, the social key and backups through their life in the database, and at
// the end compares the requests sent. The steps build on each other: the key of the first listing
// is used in nearly every later path.
TEST_F(NetServerTest, TradeAndBackupOperationsAddressTheirNodes) {
    const std::string me = "-Nme00000000000000001";
    net->setMyIdSource([&] { return me; });
    // Callbacks append here, and a step is drained before its answer is read, so answers.back() is
    // the answer of the latest operation.
    std::vector<json> answers;
    auto keep = [&](const json& answer) { answers.push_back(answer); };

    // This is the node as stored: the seller and the listing's own key are in the path and not
    // repeated in the value.
    const json listing{{"itemKey", "1_1"}, {"qty", 3}, {"startTime", 100}, {"coin", 40}};
    // The empty key is fine for a new listing, since the database assigns one when the listing is
    // posted.
    net->createSellingLog(keep, {}, me, *SellingLog::create("", me, "1_1", 3, 100, 40));
    drain();
    const std::string key = answers.back().value("name", "");
    ASSERT_FALSE(key.empty());
    const std::string listingPath = "/sellingLogs/" + me + "/" + key;
    EXPECT_EQ(readNode(listingPath + ".json"), listing);

    net->getSellingLog(keep, {}, me, key);
    drain();
    EXPECT_EQ(answers.back(), listing);
    // A sold listing stays in place with quantity 0 until it is deleted; the update is a PUT, so
    // it sends all members and not just qty.
    json sold = listing;
    sold["qty"] = 0;
    net->updateSellingLog(keep, {}, *SellingLog::create(key, me, "1_1", 0, 100, 40));
    drain();
    EXPECT_EQ(readNode(listingPath + ".json"), sold);
    net->getUserSellingLogs(keep, {}, me);
    drain();
    EXPECT_EQ(answers.back(), (json{{key, sold}}));

    Me player(me);
    // The quantity here is 3 although the stored listing is already at 0. The advert below shows
    // 3, so its "sellings" come from the player object and not from the server.
    player.sellingLogs().push_back(SellingLog::create(key, me, "1_1", 3, 100, 40));
    const json advert{{"name", "농장"},
                      {"intro", "싸요"},
                      {"endTime", 500},
                      {"sellings", {{key, {{"k", "1_1"}, {"q", 3}}}}}};
    net->createAdverLog(keep, {}, AdverLog(me, 500, {}, "농장", "싸요"), player);
    drain();
    EXPECT_EQ(readNode("/adverLogs/" + me + ".json"), advert);
    net->getMyAdverLog(keep, {});
    drain();
    EXPECT_EQ(answers.back(), advert);
    bool sellingMarked = false;
    // This write is merged into the entry: sending just q turns {"k":"1_1","q":3} into
    // {"k":"1_1","q":0} and keeps k.
    net->updateAdverLogSelling([&] { sellingMarked = true; }, {}, me, key, json{{"q", 0}});
    drain();
    EXPECT_TRUE(sellingMarked);
    EXPECT_EQ(readNode("/adverLogs/" + me + "/sellings/" + key + ".json"), (json{{"k", "1_1"}, {"q", 0}}));
    // The expected value starts from the first advert, with q at 3. Updating the advert sends the
    // player's listings again, which replaces the 0 written a moment ago.
    json renamed = advert;
    renamed["name"] = "새 농장";
    net->updateAdverLog(keep, {}, AdverLog(me, 500, {}, "새 농장", "싸요"), player);
    drain();
    EXPECT_EQ(readNode("/adverLogs/" + me + ".json"), renamed);
    net->getAdverLogs(keep, {}, player);
    drain();
    EXPECT_EQ(answers.back(), (json{{me, renamed}}));

    // Both deletes can share one drain because they touch separate nodes, so the order in which
    // they finish does not matter.
    net->deleteSellingLog(keep, {}, *SellingLog::create(key, me, "1_1", 0, 100, 40));
    net->deleteAdverLog(keep, {}, me);
    drain();
    EXPECT_TRUE(readNode(listingPath + ".json").is_null());
    EXPECT_TRUE(readNode("/adverLogs/" + me + ".json").is_null());

    net->updateSocialKey("fb_1234", keep, {});
    drain();
    const std::string socialChild = answers.back().value("name", "");
    EXPECT_EQ(readNode("/players/" + me + "/" + socialChild + ".json"), (json{{"socialKey", "fb_1234"}}));

    // The stale entry proves that the callback ran: with an empty start, a callback that never
    // came would pass the check for no backups as well.
    std::vector<json> levels{json("stale")};
    auto keepLevels = [&](std::vector<json> got) { levels = std::move(got); };
    net->getBackupData(keepLevels, me);
    drain();
    EXPECT_TRUE(levels.empty()) << "a player without backups has none";
    // The level becomes the node name, so 3 is stored under lv3 and 4 under lv4, and getBackupData
    // returns that name as "lv" beside the saved game.
    net->backup(keep, {}, me, 3, json{{"myInfo", {{"lv", 3}}}});
    net->backup(keep, {}, me, 4, json{{"myInfo", {{"lv", 4}}}});
    drain();
    net->getBackupData(keepLevels, me);
    drain();
    std::sort(levels.begin(), levels.end(), [](const json& a, const json& b) { return a["lv"] < b["lv"]; });
    EXPECT_EQ(json(levels), json::parse(R"([{"lv":"lv3","json":{"myInfo":{"lv":3}}},
                                            {"lv":"lv4","json":{"myInfo":{"lv":4}}}])"));

    const std::string s = "/sellingLogs/" + me;
    const std::string a = "/adverLogs/" + me;
    // createAdverLog and getMyAdverLog put a slash before .json and the other advert calls do not;
    // both spellings reach the same node, as the reads above show.
    std::vector<std::string> expected = {
        "POST " + s + ".json 200", "GET " + s + "/" + key + ".json 200", "PUT " + s + "/" + key + ".json 200",
        "GET " + s + ".json 200", "PUT " + a + "/.json 200", "GET " + a + "/.json 200",
        "POST " + a + "/sellings/" + key + ".json 200", "POST " + a + ".json 200", "GET /adverLogs.json 200",
        "DELETE " + s + "/" + key + ".json 200", "DELETE " + a + ".json 200", "POST /players/" + me + ".json 200",
        "GET /backup/" + me + ".json 200", "PUT /backup/" + me + "/lv3.json 200",
        "PUT /backup/" + me + "/lv4.json 200", "GET /backup/" + me + ".json 200",
    };
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> wire = wireRequests();
    // Leave out the test's own reads: they are the GETs the client did not make.
    std::vector<std::string> clientOnly;
    // A multiset is needed because the backup GET is expected twice. Each match uses up one entry,
    // so a GET beyond the expected number counts as the test's own read. Other methods are all
    // kept, so an unexpected write fails the comparison. The lines arrive sorted and stay so.
    std::multiset<std::string> wanted(expected.begin(), expected.end());
    for (const auto& line : wire) {
        if (line.rfind("GET ", 0) != 0) {
            clientOnly.push_back(line);
        } else if (auto found = wanted.find(line); found != wanted.end()) {
            clientOnly.push_back(line);
            wanted.erase(found);
        }
    }
    EXPECT_EQ(clientOnly, expected);
}

// Two clients stand for two devices with the same player. The later start overwrites startTime on
// the record, so the first client's stamp is out of date and its save must change nothing.
TEST_F(NetServerTest, AnotherDeviceStartingThePlayerRefusesThisDevicesSave) {
    const json savedGame = loadNetFixture("saved_game.json");
    const std::string id = startedPlayer(*net, savedGame);
    auto other = makeClient(server.baseUrl(), server.secret());
    // Two starts in one millisecond would share a stamp; the other device starts until it has its own.
    for (int i = 0; i < 100 && (i == 0 || other->writerStamp() == net->writerStamp()); ++i) {
        other->findServerTime([](std::int32_t) {}, {}, id);
        drain();
    }
    ASSERT_NE(other->writerStamp(), net->writerStamp());
    int duplicates = 0;
    net->setDuplicateHandler([&] { ++duplicates; });
    // One flag serves both callbacks: a refused save is reported through the duplicate handler
    // alone, neither as success nor as error.
    bool called = false;
    json changed = savedGame;
    changed["myInfo"]["coin"] = 1;
    net->save([&] { called = true; }, [&](const json&) { called = true; }, id, changed);
    drain();
    EXPECT_EQ(duplicates, 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(readNode("/players/" + id + "/json.json"), savedGame);

    bool otherSaved = false;
    other->save([&] { otherSaved = true; }, {}, id, changed);
    drain();
    EXPECT_TRUE(otherSaved) << "the device that started last keeps writing";
}

// createMe leaves the client without a stamp, so the save has nothing to compare with the record
// and is refused. The level staying at 1 shows that nothing was written.
TEST_F(NetServerTest, SaveBeforeAnyServerTimeIsADuplicate) {
    std::string id;
    net->createMe([&](const json& answer) { id = answer.value("name", ""); }, {}, json{{"myInfo", {{"lv", 1}}}});
    drain();
    int duplicates = 0;
    net->setDuplicateHandler([&] { ++duplicates; });
    net->save({}, {}, id, json{{"myInfo", {{"lv", 2}}}});
    drain();
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(readNode("/players/" + id + "/json/myInfo/lv.json"), json(1));
}

// Both saves are issued before any network work is done. If they ran side by side, one could
// change the record while the other was between its check and its write, and the client would
// report itself as a duplicate.
TEST_F(NetServerTest, TwoSavesOfOneClientAreQueuedNotRaced) {
    const std::string id = startedPlayer(*net, loadNetFixture("saved_game.json"));
    int duplicates = 0;
    int saves = 0;
    net->setDuplicateHandler([&] { ++duplicates; });
    net->save([&] { ++saves; }, {}, id, json{{"myInfo", {{"lv", 9}}}});
    net->save([&] { ++saves; }, {}, id, json{{"myInfo", {{"lv", 10}}}});
    EXPECT_EQ(http->pendingCount(), 1u) << "the second save waits for the first";
    drain();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(duplicates, 0);
    // The saved game is replaced as a whole: the members of the fixture are gone and just the
    // level of the second save is left.
    EXPECT_EQ(readNode("/players/" + id + "/json.json"), (json{{"myInfo", {{"lv", 10}}}}));
}

TEST_F(NetServerTest, ServerTimeSetsTheGameClockThroughTheRestoreCaller) {
    // startedPlayer has already taken one stamp, so the call below is a second start and must move
    // the client on to the stamp now on the record.
    const std::string id = startedPlayer(*net, json{{"myInfo", {{"lv", 1}}}});
    std::int32_t seconds = 0;
    net->findServerTime([&](std::int32_t s) { seconds = s; }, {}, id);
    drain();
    const auto stampMs = readNode("/players/" + id + "/startTime.json").get<std::int64_t>();
    EXPECT_EQ(seconds, static_cast<std::int32_t>(stampMs / 1000));
    EXPECT_EQ(*net->writerStamp(), std::to_string(stampMs));
}

// Separates three outcomes: a request the server refuses, a player record that does not exist,
// which is an error, and another node that does not exist, which is a success with null.
TEST_F(NetServerTest, ErrorAnswersAndMissingRecordsReachTheErrorPath) {
    auto wrongSecret = makeClient(server.baseUrl(), "not-the-secret");
    json error;
    bool succeeded = false;
    wrongSecret->getSellingLog([&](const json&) { succeeded = true; }, [&](const json& e) { error = e; }, "p1", "k1");
    drain();
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, (json{{"error", "Permission denied"}}));

    // Clears the previous answer so that it cannot pass for this one. If no error arrived, value()
    // below would throw on the null.
    error = nullptr;
    bool reset = false;
    net->getPlayer([&] { succeeded = true; }, [&](const json& e) { error = e; }, "-Nnobody0000000000000",
                   [&](const json&) { reset = true; });
    drain();
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(reset) << "a missing record must not restore an empty farm";
    EXPECT_EQ(error.value("error", ""), NetManager::PLAYER_MISSING);

    // Starts as a string so that the null checked below can only have come from the callback.
    json answer = "unset";
    net->getSellingLog([&](const json& a) { answer = a; }, {}, "p1", "gone");
    drain();
    EXPECT_TRUE(answer.is_null()) << "a missing node is success(null)";
}

// A port nothing listens on, and a listener that accepts connections but never answers.
int boundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which makes bind pick a free one; getsockname then
    // tells which. Tests running at the same time therefore do not collide on a fixed number.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

TEST_F(NetServerTest, RefusedConnectionAndTimeOutReachTheErrorPath) {
    // The socket is closed at once, so the port is known but nobody listens on it and connecting
    // is refused.
    int closedPort = 0;
    ::close(boundLoopbackSocket(closedPort));
    int silentPort = 0;
    const int silent = boundLoopbackSocket(silentPort);
    // Listening is enough for the system to complete connections into the queue, though accept is
    // never called. The client can connect and send, and then waits for an answer that does not
    // come.
    ASSERT_EQ(::listen(silent, 4), 0);

    struct Case {
        const char* name;
        int port;
    };
    for (const Case& c : {Case{"refused", closedPort}, Case{"time-out", silentPort}}) {
        SCOPED_TRACE(c.name);
        // The 300 ms limit lies far below the 10000 ms that drain() allows, so the silent case
        // ends by the client's own time-out.
        auto client = makeClient("http://127.0.0.1:" + std::to_string(c.port), "secret", 300);
        json error;
        bool succeeded = false;
        client->getUserSellingLogs([&](const json&) { succeeded = true; }, [&](const json& e) { error = e; }, "p1");
        drain();
        EXPECT_FALSE(succeeded);
        EXPECT_TRUE(error.contains("error")) << error.dump();
        EXPECT_EQ(error.dump().find("secret"), std::string::npos) << "the secret never reaches an error text";
    }
    ::close(silent);
}

TEST_F(NetServerTest, KeysBreakingTheDatabaseRulesAreRefusedBeforeSending) {
    // Covers the empty key, the reserved characters, control characters including DEL, and a key
    // of 769 bytes, one more than the 768 that Firebase allows.
    const std::string bad[] = {"", "a/b", "a.b", "$x", "#x", "[x", "x]", std::string("x\x01"), std::string("x\x7f"),
                               std::string(769, 'k')};
    for (const std::string& key : bad) {
        SCOPED_TRACE(testing::PrintToString(key));
        int errors = 0;
        int successes = 0;
        // Counts just the errors that carry an "error" member. There is no drain in this loop: a
        // refusal must arrive before the call returns, with nothing queued, so the six calls below
        // give exactly six errors.
        auto failed = [&](const json& e) { errors += e.contains("error") ? 1 : 0; };
        auto done = [&] { ++successes; };
        auto answered = [&](const json&) { ++successes; };
        net->getPlayer(done, failed, key, {});
        // No stamp was taken in this test, yet save has to report an error here, so the key is
        // checked before the stamp is.
        net->save(done, failed, key, json::object());
        net->findServerTime([&](std::int32_t) { ++successes; }, failed, key);
        net->getSellingLog(answered, failed, "p1", key);
        net->deleteAdverLog(answered, failed, key);
        // The id source, the advert and the player all carry the bad key, so the refusal does not
        // depend on which of them supplies the path.
        net->setMyIdSource([&] { return key; });
        net->createAdverLog(answered, failed, AdverLog(key, 0, {}, "", ""), Me(key));
        EXPECT_EQ(http->pendingCount(), 0u);
        EXPECT_EQ(errors, 6);
        EXPECT_EQ(successes, 0);
    }
}

TEST_F(NetServerTest, ValidKeysWithUrlCharactersStayOneKey) {
    const std::string key = "a?b&c=d%e f";
    // The node is written with its key already escaped: ? is %3F, & is %26, = is %3D, % is %25 and
    // the space is %20. Unescaped, the question mark would end the path and the rest would be read
    // as a query.
    writeNode("/sellingLogs/p1/a%3Fb%26c%3Dd%25e%20f.json", json{{"qty", 2}});
    json answer;
    net->getSellingLog([&](const json& a) { answer = a; }, {}, "p1", key);
    drain();
    EXPECT_EQ(answer, (json{{"qty", 2}}));
}

TEST_F(NetServerTest, ConditionalWriteLosesToAChangeInBetween) {
    writeNode("/sellingLogs/p1/k1.json", json{{"qty", 1}});
    std::string etag;
    // The first option asks for the node's ETag along with the value; the second, left empty here,
    // makes a write depend on an ETag.
    net->client().callConditional([&](const json&, const std::string& tag) { etag = tag; }, {},
                                  "/sellingLogs/p1/k1.json", "GET", std::nullopt, {true, std::nullopt});
    drain();
    ASSERT_FALSE(etag.empty());

    bool firstWon = false;
    net->client().callConditional([&](const json&, const std::string&) { firstWon = true; }, {},
                                  "/sellingLogs/p1/k1.json", "PUT", json{{"qty", 0}}, {false, etag});
    drain();
    EXPECT_TRUE(firstWon);

    // The first write changed the node, so the ETag is stale by now. The PATCH must be refused,
    // and the error brings the current value so that the caller can decide again without another
    // read.
    json refusal;
    bool secondWon = false;
    net->client().callConditional([&](const json&, const std::string&) { secondWon = true; },
                                  [&](const json& e) { refusal = e; }, "/sellingLogs/p1/k1.json",
                                  FirebaseManager::PATCH, json{{"qty", 5}}, {false, etag});
    drain();
    EXPECT_FALSE(secondWon);
    EXPECT_EQ(refusal.value("error", ""), FirebaseManager::PRECONDITION_FAILED);
    EXPECT_EQ(refusal["current"], (json{{"qty", 0}}));
    EXPECT_EQ(readNode("/sellingLogs/p1/k1.json"), (json{{"qty", 0}}));
}

TEST_F(NetServerTest, PathWithItsOwnQueryGetsTheCredentialAfterAnAmpersand) {
    writeNode("/sellingLogs/p1.json", json{{"k1", {{"qty", 1}}}, {"k2", {{"qty", 2}}}});
    json answer;
    json error;
    // The path already contains a question mark, so a second one would become part of the value of
    // shallow. The answer shows that both parts arrived: access is granted, and the children come
    // back as true and not as objects.
    net->client().callREST([&](const json& a) { answer = a; }, [&](const json& e) { error = e; },
                           "/sellingLogs/p1.json?shallow=true", "GET");
    drain();
    EXPECT_TRUE(error.is_null()) << error.dump();
    EXPECT_EQ(answer, (json{{"k1", true}, {"k2", true}}));
}

TEST_F(NetServerTest, VerboseOutputNamesNodesButNeverTheSecret) {
    std::vector<std::string> lines;
    // Verbosity and the log sink are set outside this test's objects, so the old values are kept
    // and put back; the sink also refers to lines, which ends with this test.
    const bool wasVerbose = platform::verboseLogging();
    platform::setVerboseLogging(true);
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    NetManager::Config config;
    config.database = {server.baseUrl(), server.secret(), true, 0};
    NetManager verbose(http, config);
    verbose.getSellingLog({}, {}, "p1", "k1");
    verbose.createSellingLog({}, {}, "p1", *SellingLog::create("", "p1", "1_1", 1, 0, 0));
    drain();
    NetManager::Config wrong = config;
    // The wrong secret contains the real one, so a single search below catches a leak of either,
    // including in what is logged for a refused request.
    wrong.database.secret = "wrong-" + server.secret();
    NetManager refused(http, wrong);
    refused.getSellingLog({}, {}, "p1", "k1");
    drain();
    platform::setLogSink(previous);
    platform::setVerboseLogging(wasVerbose);

    ASSERT_FALSE(lines.empty());
    // Without this check the test would also pass if the log left out the requests altogether.
    bool namedNode = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(server.secret()), std::string::npos) << line;
        EXPECT_EQ(line.find("auth="), std::string::npos) << line;
        namedNode = namedNode || line.find("GET /sellingLogs/p1/k1.json") != std::string::npos;
    }
    EXPECT_TRUE(namedNode);
}

// A client can be replaced while its requests are out (the HTTP client is shared): the answers
// that come afterwards must not reach the client that is gone (under ASan: no freed memory).
TEST_F(NetServerTest, AnswersForAReplacedClientLeaveItAlone) {
    auto replaced = makeClient(server.baseUrl(), server.secret());
    const std::string id = startedPlayer(*replaced, json{{"myInfo", {{"lv", 1}}}});
    int answers = 0;
    // Both operations are still under way when the client is destroyed. The HTTP client belongs to
    // the fixture as well, so drain() can still finish what was sent, and the counter catches
    // success and error alike.
    replaced->save([&] { ++answers; }, [&](const json&) { ++answers; }, id, json{{"myInfo", {{"lv", 2}}}});
    replaced->findServerTime([&](std::int32_t) { ++answers; }, [&](const json&) { ++answers; }, id);
    replaced.reset();
    drain();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(readNode("/players/" + id + "/json/myInfo/lv.json"), 1) << "the save never got past its check";
}

}  // namespace
}  // namespace orvo::test
