/*
 * Sends requests that the server has to refuse and checks that the stored data survives them.
 * SetUp writes one player and one advert, and expectDataIntact reads both back as exact text after
 * the attempts. The cases cover writes to the root or a whole folder, bodies that are too large or
 * malformed, and a second server started on the same port.
 */
#include "ServerTestSupport.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

using nlohmann::json;

class Safety : public ServerTest {
protected:
    void SetUp() override {
        ASSERT_EQ(put("/players/p1.json", R"({"startTime":1})").status, 200);
        ASSERT_EQ(put("/adverLogs/p1.json", R"({"name":"a"})").status, 200);
    }
    // Reads through the server, so it also shows that the server still answers after a refused
    // request.
    void expectDataIntact() {
        EXPECT_EQ(get("/players/p1.json").body, R"({"startTime":1})");
        EXPECT_EQ(get("/adverLogs/p1.json").body, R"({"name":"a"})");
    }
};

TEST_F(Safety, WholeFolderAndRootWritesAreRefused) {
    const struct {
        const char* method;
        const char* path;
        // An empty text sends no override header. With one, the POST stands for the named method,
        // which must be refused just like the direct request.
        const char* override;
    } cases[] = {
        {"PUT", "/.json", ""},           {"PATCH", "/.json", ""},         {"DELETE", "/.json", ""},
        {"POST", "/.json", ""},          {"PUT", "/adverLogs.json", ""},  {"PATCH", "/adverLogs/.json", ""},
        {"DELETE", "/adverLogs/.json", ""}, {"DELETE", "/players.json", ""}, {"PUT", "/players/.json", ""},
        {"POST", "/players.json", "DELETE"}, {"POST", "/players/.json", "PATCH"}, {"POST", "/.json", "PUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.override);
        std::map<std::string, std::string> headers;
        if (*c.override != '\0') {
            headers["X-HTTP-Method-Override"] = c.override;
        }
        const auto answer = request(c.method, c.path, R"({"startTime":2})", headers);
        // Either status is accepted, but the answer has to be a JSON error that matches it.
        EXPECT_TRUE(answer.status == 400 || answer.status == 405) << answer.status;
        EXPECT_TRUE(isJsonError(answer, answer.status));
        expectDataIntact();
    }
}

TEST_F(Safety, OversizedBodyIsRefused) {
    // With its two quotes this body is 2 bytes over 16 MiB. The 1 MiB text below shows that large
    // values under the limit are still stored.
    const std::string huge = "\"" + std::string(16u * 1024u * 1024u, 'x') + "\"";
    EXPECT_TRUE(isJsonError(put("/a/b.json", huge), 413));
    const std::string large = "\"" + std::string(1024u * 1024u, 'y') + "\"";
    EXPECT_EQ(put("/a/c.json", large).status, 200);
    // Nothing of the refused body was kept, so the path reads as null.
    EXPECT_EQ(get("/a/b.json").body, "null");
    EXPECT_EQ(get("/a/c.json").body.size(), large.size());
}

TEST_F(Safety, MalformedRequestsGetErrorsAndTheServerKeepsServing) {
    // 100000 open brackets test the parser's handling of depth, where plain recursion could
    // exhaust the stack.
    const std::string deep(100000, '[');
    // Besides broken syntax the list holds bytes that are not UTF-8, a number too large for a
    // double and a lone surrogate.
    const std::string bodies[] = {"", "{", R"({"a":})", "nul", "[1,]", "\xff\xfe", "1e999", deep, R"({"a":1} trailing)",
                                  R"({"a":"\ud800"})"};
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 20));
        EXPECT_TRUE(isJsonError(put("/players/p1.json", body), 400));
        EXPECT_TRUE(isJsonError(patch("/players/p1.json", body), 400));
        EXPECT_TRUE(isJsonError(post("/players.json", body), 400));
    }
    EXPECT_TRUE(isJsonError(request("POST", "/a/b.json", "1", {{"X-HTTP-Method-Override", "GET"}}), 400));
    EXPECT_TRUE(isJsonError(request("POST", "/a/b.json", "1", {{"X-HTTP-Method-Override", "FROB"}}), 400));
    // From here to the bad escapes the exact status is left open; what counts is that the request
    // does not succeed or, in the last case, does not end in a 500.
    EXPECT_NE(request("FROB", "/a/b.json", "1").status, 200);
    EXPECT_NE(get("/a/b.json?orderBy=" + std::string(9000, 'q')).status, 200);
    EXPECT_NE(testHttp("GET", server.baseUrl() + "/a/b.json?auth=%zz%").status, 200);
    EXPECT_NE(testHttp("GET", server.baseUrl() + "/a/%zz.json?auth=" + server.secret()).status, 500);
    expectDataIntact();
    // Still one player, so none of the malformed POSTs above added a record.
    EXPECT_EQ(read("/players.json").size(), 1u);
}

// Port sharing would let a second server answer part of the requests from its own database.
TEST_F(Safety, SecondServerCannotListenOnAPortInUse) {
    // The port is what follows the last colon of the base URL.
    const std::string port = server.baseUrl().substr(server.baseUrl().rfind(':') + 1);
    const std::string dbFile = server.dbFile() + "-second";
    const char* bin = std::getenv("FARM_SERVER_BIN");
    // If the second server did start, timeout would stop it after 20 seconds and exit with 124, so
    // the test fails instead of hanging.
    const std::string command = "timeout 20 " + std::string(bin != nullptr ? bin : FARM_BINARY_DIR "/bin/farm-server") +
                                " --port " + port + " --secret s --db " + dbFile + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // SQLite may leave -wal and -shm files beside the database. Removing a file that does not
    // exist is no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(dbFile + suffix);
    }
    expectDataIntact();
}

}  // namespace
