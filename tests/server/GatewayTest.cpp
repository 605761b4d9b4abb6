// farm-server's remoting gateway on a copy of the game's content: each administrator command, the
// table valid for check-content and served after each, and the refusals that change nothing.
#include "ServerTestSupport.h"
#include "tests/support/ContentCopy.h"

#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "platform/amf/AmfError.h"
#include "platform/amf/AmfObject.h"
#include "platform/amf/RemotingEnvelope.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::AmfValue;

// The default password of call(). GeneratedCredentialTest sends it too, as a value its server has
// to refuse.
constexpr const char* kCredential = "developer-credential-for-tests";

// Points the server at the copied content and fixes the credential through the flag, so the tests
// know it without reading any file.
FarmServerOptions gatewayOptions(const fs::path& content) {
    FarmServerOptions options;
    options.contentDir = content.string();
    options.extraArgs = {"--developer-credential", kCredential};
    return options;
}

// Binary mode keeps the bytes as they are, which the byte-for-byte comparisons of the table rely
// on. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the value of the Credentials header. The user id is fixed; only the password varies
// between cases.
AmfValue credentials(const std::string& password) {
    AmfValue value = AmfValue::newObject();
    value.asObject()->set("userid", AmfValue::string("developer"));
    value.asObject()->set("password", AmfValue::string(password));
    return value;
}

// A map preset row as the game's MapPreset writes it: numbers, not texts.
json decoRow(int gridX, int gridY) {
    // The id of 0 is only a filler: a create answers with the id the row really got, and an update
    // has to overwrite it first.
    return {{"id", 0}, {"name", "새 장식"}, {"ava", 1}, {"stringID", 0}, {"blockKey", "7_1"},
            {"gridX", gridX}, {"gridY", gridY}, {"scaleX", 1}, {"dirX", -1}, {"lv", 0}};
}

class GatewayTest : public ::testing::Test {
protected:
    // Takes a function instead of finished options because the path of the copied folder is known
    // only once the copy member has been built.
    explicit GatewayTest(std::function<FarmServerOptions(const fs::path&)> options = gatewayOptions)
        : content(copy.folder()), server(options(content)) {}

    fs::path table(const std::string& name) const { return copy.table(name); }

    TestHttpResponse post(const platform::RemotingEnvelope& envelope) {
        return testHttp("POST", server.baseUrl() + "/0.1/Amfphp/", envelope.encode(),
                        {{"Content-Type", platform::RemotingEnvelope::CONTENT_TYPE}});
    }

    // The result of one command, or of its fault, as JSON.
    json call(const std::string& command, const json& arguments, const std::optional<std::string>& password = kCredential) {
        return callWith(command, arguments, password);
    }
    // Sends one command and folds the reply into JSON. A password of nullopt leaves the
    // Credentials header out altogether, while an empty string sends the header with an empty
    // password. A fault gets an extra "fault": true, so a test can tell it from an ordinary
    // result.
    json callWith(const std::string& command, const json& arguments, const std::optional<std::string>& password) {
        platform::RemotingEnvelope envelope;
        if (password) envelope.headers.push_back({"Credentials", false, credentials(*password)});
        // The "/1" is the address for the reply: a result comes back to "/1/onResult" and a fault
        // to "/1/onStatus".
        envelope.messages.push_back({command, "/1", AmfValue::fromJson(arguments)});
        const auto answer = post(envelope);
        // Refusals and faults are also expected under status 200; the outcome is in the envelope.
        EXPECT_EQ(answer.status, 200) << answer.body;
        try {
            const auto reply = platform::RemotingEnvelope::decode(answer.body);
            EXPECT_EQ(reply.messages.size(), 1u);
            // EXPECT_EQ does not leave the function, so this guard keeps the next line from
            // indexing an empty vector.
            if (reply.messages.empty()) return nullptr;
            const auto& message = reply.messages[0];
            json result = message.body.toJson();
            if (message.targetUri == "/1/onStatus") result["fault"] = true;
            else EXPECT_EQ(message.targetUri, "/1/onResult");
            return result;
        } catch (const platform::AmfError& error) {
            // A reply that cannot be decoded becomes a test failure here. Left to escape from one
            // of the worker threads below, the exception would end the whole test process.
            ADD_FAILURE() << error.what();
            return nullptr;
        }
    }

    // Parses without exceptions: a malformed body gives a discarded value, so the caller's
    // comparison fails instead of throwing.
    json served(const std::string& name) {
        const auto answer = testHttp("GET", server.baseUrl() + "/0.1/json/" + name + ".json");
        EXPECT_EQ(answer.status, 200);
        return json::parse(answer.body, nullptr, false);
    }

    // The copy passes the game's own content check.
    ::testing::AssertionResult checkContentClean() {
        // The report goes into the copied folder, and its text is read back only when the check
        // fails.
        const std::string command = std::string(FARM_BINARY_DIR) + "/bin/farm-tool check-content '" + content.string() +
                                    "' > '" + content.string() + "/check.txt' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, so the exit code may be read only after WIFEXITED has
        // confirmed a normal exit.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "check-content: " << readFile(content / "check.txt");
    }

    // Compares ids as text, as the tables hold them. With no match it returns JSON null, which the
    // test compares against after a delete.
    static json rowWithId(const json& rows, const std::string& id) {
        for (const auto& row : rows) {
            if (row.value("id", "") == id) return row;
        }
        return nullptr;
    }

    // The order of these members matters: they are built from top to bottom, content from copy and
    // server from content. They are destroyed in reverse, so the server goes before the folder it
    // works on.
    ContentCopy copy;
    fs::path content;
    FarmServerProcess server;
};

// Walks one row through create, update, move and delete, then undoes the move as well, so that the
// file can be compared with its first state at the end.
TEST_F(GatewayTest, EachCommandChangesTheTableWhichStaysValidAndIsServedAtOnce) {
    const std::string original = readFile(table("mapPresets"));

    // 1102 is the first id given out on a fresh copy; the 0 sent in the row is not kept.
    const json created = call("Admin/createData", {"mapPresets", decoRow(30, 0)});
    EXPECT_EQ(created, json::parse(R"({"ok": true, "id": 1102})"));
    const json row = rowWithId(served("mapPresets"), "1102");
    // The numbers sent come back as texts, for example 30 as "30" and -1 as "-1".
    EXPECT_EQ(row, json::parse(R"({"id": "1102", "name": "새 장식", "ava": "1", "stringID": "0", "blockKey": "7_1",
                                   "gridX": "30", "gridY": "0", "scaleX": "1", "dirX": "-1", "lv": "0"})"));
    EXPECT_TRUE(checkContentClean());

    // An update carries the whole row, and its id picks the row to replace. Only gridY differs
    // from the created row, 2 instead of 0.
    json moved = decoRow(30, 2);
    moved["id"] = 1102;
    EXPECT_EQ(call("Admin/updateData", {"mapPresets", moved}), json::parse(R"({"ok": true})"));
    EXPECT_EQ(rowWithId(served("mapPresets"), "1102")["gridY"], "2");
    EXPECT_TRUE(checkContentClean());

    // Shifts what lies at gridX 24 or beyond by 2. The new row goes from 30 to 32 and is one of
    // the 4 moved, while row 1086 at 16 is below the bound and stays.
    EXPECT_EQ(call("Admin/moveMapTiles", {24, "x", 2}), json::parse(R"({"ok": true, "moved": 4})"));
    const json afterMove = served("mapPresets");
    EXPECT_EQ(rowWithId(afterMove, "1083")["gridX"], "26");
    EXPECT_EQ(rowWithId(afterMove, "1102")["gridX"], "32");
    EXPECT_EQ(rowWithId(afterMove, "1086")["gridX"], "16");
    EXPECT_TRUE(checkContentClean());

    // The inverse of the first move: what began at 24 now begins at 26, so the bound has to be 26
    // for the same 4 rows to go back by 2.
    EXPECT_EQ(call("Admin/moveMapTiles", {26, "x", -2}), json::parse(R"({"ok": true, "moved": 4})"));
    EXPECT_EQ(call("Admin/deleteData", {"mapPresets", 1102}), json::parse(R"({"ok": true})"));
    EXPECT_EQ(rowWithId(served("mapPresets"), "1102"), nullptr);
    EXPECT_TRUE(checkContentClean());
    // Written back in the tables' own form: every other row as it was, byte for byte.
    EXPECT_EQ(readFile(table("mapPresets")), original);
}

// Runs each bad command against the same server and compares the table's bytes after each one, so
// a write that slipped through is pinned to its case.
TEST_F(GatewayTest, RefusalsAnswerWithTheirReasonAndChangeNothing) {
    // Each of these rows differs from a valid one in a single point, so nothing else can be the
    // cause of its refusal.
    json wrongShape = decoRow(30, 0);
    wrongShape["extra"] = "x";
    json missingColumn = decoRow(30, 0);
    missingColumn.erase("lv");
    json nested = decoRow(30, 0);
    nested["name"] = {{"ko", "장식"}};
    json unknownId = decoRow(30, 0);
    unknownId["id"] = 99999;
    struct Case {
        const char* name;
        const char* command;
        json arguments;
        std::optional<std::string> password;
        const char* reason;
    };
    // The expected reason is "check" where the id is not in the table and "error" for the other
    // refusals.
    const std::vector<Case> cases = {
        {"no credential", "Admin/createData", {"mapPresets", decoRow(30, 0)}, std::nullopt, "error"},
        {"wrong credential", "Admin/createData", {"mapPresets", decoRow(30, 0)}, std::string("guess"), "error"},
        {"wrong credential on a delete", "Admin/deleteData", {"mapPresets", 764}, std::string(""), "error"},
        {"empty table name", "Admin/createData", {"", decoRow(30, 0)}, kCredential, "error"},
        {"unknown table", "Admin/createData", {"noSuchTable", decoRow(30, 0)}, kCredential, "error"},
        {"table name leading out", "Admin/deleteData", {"../tables/mapPresets", 764}, kCredential, "error"},
        {"extra column", "Admin/createData", {"mapPresets", wrongShape}, kCredential, "error"},
        {"missing column", "Admin/createData", {"mapPresets", missingColumn}, kCredential, "error"},
        {"nested value", "Admin/createData", {"mapPresets", nested}, kCredential, "error"},
        {"too few arguments", "Admin/createData", {"mapPresets"}, kCredential, "error"},
        {"update of an unknown id", "Admin/updateData", {"mapPresets", unknownId}, kCredential, "check"},
        {"delete of an unknown id", "Admin/deleteData", {"mapPresets", 99999}, kCredential, "check"},
        {"move along no axis", "Admin/moveMapTiles", {0, "z", 1}, kCredential, "error"},
    };
    const std::string original = readFile(table("mapPresets"));
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The exact comparison also shows that a refusal is an ordinary result: a fault would
        // carry the extra "fault" member and not match.
        EXPECT_EQ(call(testCase.command, testCase.arguments, testCase.password),
                  (json{{"ok", false}, {"reason", testCase.reason}}));
        EXPECT_EQ(readFile(table("mapPresets")), original);
    }
    EXPECT_TRUE(checkContentClean());
}

// Lets six threads create five rows each at once. A lost update would show in the row count, and
// an id given out twice in the size of the set.
TEST_F(GatewayTest, CreatesAtTheSameMomentGetDistinctIds) {
    constexpr int threads = 6;
    constexpr int createsEach = 5;
    // Sized before the threads start, and each thread appends only to its own inner vector, so no
    // lock is needed.
    std::vector<std::vector<json>> answers(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // t is captured by value because the loop goes on changing it. The rows differ by
            // position: thread 2 at step 3 sends gridX 42 and gridY 3.
            for (int i = 0; i < createsEach; ++i) answers[t].push_back(call("Admin/createData", {"mapPresets", decoRow(40 + t, i)}));
        });
    }
    // All threads must have ended before the answers are read.
    for (auto& worker : workers) worker.join();
    std::set<int> ids;
    for (const auto& perThread : answers) {
        for (const auto& answer : perThread) {
            ASSERT_EQ(answer.value("ok", false), true) << answer.dump();
            ids.insert(answer["id"].get<int>());
        }
    }
    // The set drops duplicates, so 30 entries mean 30 distinct ids. It is also sorted, which makes
    // its first entry the lowest id.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(threads * createsEach));
    EXPECT_EQ(*ids.begin(), 1102);
    // The copy starts with 31 rows, so 61 are expected after the 30 creates.
    EXPECT_EQ(served("mapPresets").size(), 31u + threads * createsEach);
}

// An unknown command comes back as a fault inside an envelope, unlike the refusals above. A body
// that is no envelope gets a plain JSON error with status 400.
TEST_F(GatewayTest, AnUnknownCommandIsAFaultAndAnythingElseIsRefused) {
    const json fault = call("Admin/dropTable", {"mapPresets"});
    EXPECT_EQ(fault.value("fault", false), true);
    EXPECT_EQ(fault.value("level", ""), "error");

    EXPECT_TRUE(isJsonError(testHttp("POST", server.baseUrl() + "/0.1/Amfphp/", "not an envelope"), 400));
}

// Without the flag the server makes its own credential at the first start, beside the database.
class GeneratedCredentialTest : public GatewayTest {
protected:
    // Leaves out the credential flag, and turns on verbose output into a file so that the test can
    // search the log.
    GeneratedCredentialTest()
        : GatewayTest([](const fs::path& content) {
              FarmServerOptions options;
              options.contentDir = content.string();
              options.extraArgs = {"--verbose"};
              options.stderrFile = (content / "server.log").string();
              return options;
          }) {}
};

TEST_F(GeneratedCredentialTest, IsKeptForTheOwnerOnlyAndNeverLogged) {
    const fs::path file = server.dbFile() + ".developer";
    ASSERT_TRUE(fs::exists(file));
    // The mask picks out the group and other bits, all of which must be off. The owner's bits are
    // not looked at.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    std::string credential = readFile(file);
    while (!credential.empty() && credential.back() == '\n') credential.pop_back();
    // Stops the test on a short or empty credential, since searching the log for an empty string
    // would match at position 0.
    ASSERT_GE(credential.size(), 32u);

    // The password the other tests use has no meaning to this server, so it is refused.
    EXPECT_EQ(callWith("Admin/createData", {"mapPresets", decoRow(30, 0)}, kCredential).value("reason", ""), "error");
    EXPECT_EQ(callWith("Admin/createData", {"mapPresets", decoRow(30, 0)}, credential).value("ok", false), true);
    // Comes after both a refused and an accepted command, so the log covers either path.
    EXPECT_EQ(readFile(content / "server.log").find(credential), std::string::npos);
}

}  // namespace
