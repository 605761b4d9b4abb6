/*
 * Checks farm-server's database calls over HTTP: each test writes through helpers such as put,
 * patch and post, then reads the same path, a parent or a leaf back and compares it, mostly as
 * exact text. Text comparison makes key order and number form part of the expected result. Paths
 * start with a slash and end in .json, and a body of null stands for an absent node. The tests
 * count on finding the database empty, since several expect a whole branch or the root to hold
 * nothing but their own writes.
 */
#include "ServerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace {

using nlohmann::json;

// Wall clock time in milliseconds since the epoch. A steady clock would not do, because its values
// cannot be compared with the stamps a server process takes from its own clock.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class DatabaseMethods : public ServerTest {};

// One row is one write followed by one read. Path and readPath are separate so that a row can
// write a node and then look at it from a parent or from a leaf inside it.
struct WriteCase {
    const char* name;
    const char* method;
    const char* path;
    const char* body;
    const char* answer;    // exact answer text
    const char* readPath;  // read back afterwards
    const char* readBack;  // exact text read back
};

// The rows fix the canonical form. Keys "0" and "2" read as a three-slot array with a null in the
// gap, while "0" and "5" would fill two slots of six and stay an object. Integer keys sort by
// value before the rest, so 2 comes before 10, but "007" with its leading zeros sorts as text.
TEST_F(DatabaseMethods, WritesAnswerAndReadBackInCanonicalForm) {
    const WriteCase cases[] = {
        {"put object", "PUT", "/a/b.json", R"({"x":1,"y":"two"})", R"({"x":1,"y":"two"})", "/a/b.json", R"({"x":1,"y":"two"})"},
        {"read one leaf", "PUT", "/a/b.json", R"({"x":{"y":true}})", R"({"x":{"y":true}})", "/a/b/x/y.json", "true"},
        {"slash before .json", "PUT", "/a/b.json", R"({"x":1})", R"({"x":1})", "/a/b/.json", R"({"x":1})"},
        {"creates parents", "PUT", "/a/b/c/d.json", "5", "5", "/a.json", R"({"b":{"c":{"d":5}}})"},
        {"nulls and empty objects pruned", "PUT", "/a/b.json", R"({"x":null,"y":{},"z":{"w":null},"k":1})", R"({"k":1})", "/a/b.json",
         R"({"k":1})"},
        {"all-null value deletes", "PUT", "/a/b.json", R"({"x":null,"y":{}})", "null", "/a.json", "null"},
        {"array round trip", "PUT", "/a/b.json", R"(["a","b"])", R"(["a","b"])", "/a/b/1.json", R"("b")"},
        {"sparse object reads as array", "PUT", "/a/b.json", R"({"0":"a","2":"b"})", R"(["a",null,"b"])", "/a/b.json",
         R"(["a",null,"b"])"},
        {"too sparse stays object", "PUT", "/a/b.json", R"({"0":"a","5":"b"})", R"({"0":"a","5":"b"})", "/a/b.json",
         R"({"0":"a","5":"b"})"},
        {"null array element is absent", "PUT", "/a/b.json", R"([null,"x"])", R"({"1":"x"})", "/a/b.json", R"({"1":"x"})"},
        {"integer keys first, then bytes", "PUT", "/a/b.json", R"({"b":1,"10":2,"2":3,"a":4,"-1":5,"007":6})",
         R"({"-1":5,"2":3,"10":2,"007":6,"a":4,"b":1})", "/a/b.json", R"({"-1":5,"2":3,"10":2,"007":6,"a":4,"b":1})"},
        {"override PUT", "POST", "/a/b.json", R"({"v":1})", R"({"v":1})", "/a/b/v.json", "1"},
        {"unicode key and value", "PUT", "/a/%EA%B0%80.json", R"({"이름":"농장"})", R"({"이름":"농장"})", "/a.json",
         R"({"가":{"이름":"농장"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing null clears what the previous row left. Rows that read /a.json would otherwise
        // see a sibling they do not expect.
        ASSERT_EQ(put("/a/b.json", "null").status, 200);
        ASSERT_EQ(put("/a/%EA%B0%80.json", "null").status, 200);
        // A POST row carries the override header and must behave as a PUT. Without the header a
        // POST would add a child under a generated key.
        const std::map<std::string, std::string> headers =
            std::string(c.method) == "POST" ? std::map<std::string, std::string>{{"X-HTTP-Method-Override", "PUT"}} : std::map<std::string, std::string>{};
        const auto answer = request(c.method, c.path, c.body, headers);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, c.answer);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and lets parameters such as a charset follow.
        EXPECT_EQ(answer.header("Content-Type").rfind("application/json", 0), 0u);
        EXPECT_EQ(get(c.readPath).body, c.readBack);
    }
}

// A record (or a child in it) that is a plain value turns into an object when written below, and back.
TEST_F(DatabaseMethods, PlainValuesAndObjectsReplaceEachOther) {
    // The steps build on each other and cannot be reordered. Deleting /a/b/c while b is the plain
    // value 5 changes nothing, but writing to /a/b/c then turns b into {"c":1}, and the deeper
    // write turns that 1 into an object in turn.
    const struct {
        const char* method;
        const char* path;
        const char* body;
        const char* recordAfter;
    } steps[] = {
        {"PUT", "/a/b.json", "5", "5"},
        {"DELETE", "/a/b/c.json", "", "5"},
        {"PUT", "/a/b/c.json", "1", R"({"c":1})"},
        {"PUT", "/a/b/c/d/e.json", "2", R"({"c":{"d":{"e":2}}})"},
        {"PATCH", "/a/b/c.json", R"({"d/f":3,"g":4})", R"({"c":{"d":{"e":2,"f":3},"g":4}})"},
        {"PUT", "/a/b/c/d.json", R"("plain")", R"({"c":{"d":"plain","g":4}})"},
        {"PUT", "/a/b.json", "true", "true"},
        {"PATCH", "/a/b.json", R"({"x":{"y":1}})", R"({"x":{"y":1}})"},
        {"DELETE", "/a/b/x/y.json", "", "null"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.method) + " " + step.path);
        ASSERT_EQ(request(step.method, step.path, step.body).status, 200);
        EXPECT_EQ(get("/a/b.json").body, step.recordAfter);
    }
    // The last step removed y, which left x empty, then b, then a, so nothing of the branch
    // remains.
    EXPECT_EQ(get("/a.json").body, "null");
}

// A missing path is no error: at depth, at the top level and at the root of an empty database the
// body is null.
TEST_F(DatabaseMethods, AbsentNodeReadsNull) {
    EXPECT_EQ(get("/nothing/here.json").body, "null");
    EXPECT_EQ(get("/nothing.json").body, "null");
    EXPECT_EQ(get("/.json").body, "null");
}

TEST_F(DatabaseMethods, DeletingLastChildRemovesEmptyParents) {
    ASSERT_EQ(put("/a/b/c/d.json", "1").status, 200);
    // This second child keeps /a alive through the first delete, so that b and c can be seen to
    // vanish while their parent stays.
    ASSERT_EQ(put("/a/e.json", "2").status, 200);
    const auto removed = del("/a/b/c/d.json");
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body, "null");
    EXPECT_EQ(get("/a.json").body, R"({"e":2})");
    // Removes the last child by way of the override header, after which the root itself reads
    // null.
    EXPECT_EQ(request("POST", "/a/e.json", "", {{"X-HTTP-Method-Override", "DELETE"}}).body, "null");
    EXPECT_EQ(get("/.json").body, "null");
}

TEST_F(DatabaseMethods, PatchReplacesOnlyNamedChildrenAndDeepPaths) {
    ASSERT_EQ(put("/players/p1.json", R"({"json":{"lv":3,"coin":10},"startTime":1,"keep":"me"})").status, 200);
    // A key with a slash is a path below the patched node: json/coin changes coin from 10 to 25
    // and leaves lv at 3, whereas a key "json" would replace that whole object.
    const auto answer = patch("/players/p1.json", R"({"json/coin":25,"startTime":2,"gone":null})");
    EXPECT_EQ(answer.status, 200);
    // The answer repeats the patch as sent, including the null for a child that never existed.
    // Both sides are parsed so that key order does not matter here.
    EXPECT_EQ(json::parse(answer.body), json::parse(R"({"json/coin":25,"startTime":2,"gone":null})"));
    EXPECT_EQ(get("/players/p1.json").body, R"({"json":{"coin":25,"lv":3},"keep":"me","startTime":2})");
    EXPECT_EQ(patch("/players/p1.json", R"({"keep":null})").status, 200);
    EXPECT_FALSE(read("/players/p1.json").contains("keep"));
}

TEST_F(DatabaseMethods, PatchRefusesOverlappingPathsAndNonObjects) {
    // One path lies inside the other, so the result would depend on which was applied first.
    EXPECT_TRUE(isJsonError(patch("/a/b.json", R"({"x":1,"x/y":2})"), 400));
    EXPECT_TRUE(isJsonError(patch("/a/b.json", "[1,2]"), 400));
    EXPECT_TRUE(isJsonError(patch("/a/b.json", "7"), 400));
    EXPECT_TRUE(isJsonError(request("PATCH", "/a/b.json", R"({"x//y":1})"), 400));
    // A refused patch must write nothing at all, not even the valid "x" of the first body.
    EXPECT_EQ(get("/a.json").body, "null");
}

TEST_F(DatabaseMethods, PostMakesOrderedPushKeys) {
    std::vector<std::string> keys;
    for (int i = 0; i < 5; ++i) {
        const auto answer = post("/sellingLogs/p1.json", R"({"qty":)" + std::to_string(i) + "}");
        ASSERT_EQ(answer.status, 200);
        const auto name = json::parse(answer.body).at("name").get<std::string>();
        EXPECT_EQ(name.size(), 20u);
        // The permitted characters are listed in ascending byte order, which is the order
        // std::string compares by.
        EXPECT_EQ(name.find_first_not_of("-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        keys.push_back(name);
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Sorting alone would accept equal neighbours. The set drops duplicates, so equal sizes prove
    // that the five keys differ.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    const json stall = read("/sellingLogs/p1.json");
    ASSERT_EQ(stall.size(), 5u);
    EXPECT_EQ(stall.at(keys[3]).at("qty"), 3);
}

TEST_F(DatabaseMethods, ServerTimestampIsResolvedEverywhereInABody) {
    // The two clock readings enclose the writes, so a resolved stamp has to lie between them, ends
    // included.
    const std::int64_t before = nowMs();
    const auto written = put("/players/p1.json", R"({"startTime":{".sv":"timestamp"},"list":[{"at":{".sv":"timestamp"}}]})");
    ASSERT_EQ(written.status, 200);
    const auto pushed = post("/players.json", R"({"startTime":{".sv":"timestamp"}})");
    const auto patched = patch("/players/p1.json", R"({"json/at":{".sv":"timestamp"}})");
    const std::int64_t after = nowMs();

    const json record = read("/players/p1.json");
    const json answer = json::parse(written.body);
    // Covers a stamp at the top, one inside an array element, one written through a patch path,
    // and those in the answers. The braced list copies each value, so those taken from a temporary
    // parse result stay valid in the loop.
    for (const auto& stamp : {record.at("startTime"), record.at("list").at(0).at("at"), record.at("json").at("at"),
                              answer.at("startTime"), json::parse(patched.body).at("json/at")}) {
        ASSERT_TRUE(stamp.is_number_integer()) << stamp;
        EXPECT_GE(stamp.get<std::int64_t>(), before);
        EXPECT_LE(stamp.get<std::int64_t>(), after);
    }
    const auto newKey = json::parse(pushed.body).at("name").get<std::string>();
    EXPECT_TRUE(read("/players/" + newKey + "/startTime.json").is_number_integer());
    // A server value with a name other than timestamp is refused here, not stored as an ordinary
    // object.
    EXPECT_TRUE(isJsonError(put("/a/b.json", R"({"t":{".sv":"increment"}})"), 400));
}

TEST_F(DatabaseMethods, PrintSilentAnswersNoContentButWrites) {
    const struct {
        const char* method;
        const char* path;
        const char* body;
    } writes[] = {{"PUT", "/a/b.json?print=silent", R"({"x":1})"},
                  {"PATCH", "/a/b.json?print=silent", R"({"y":2})"},
                  {"POST", "/a/c.json?print=silent", R"({"z":3})"}};
    for (const auto& w : writes) {
        const auto answer = request(w.method, w.path, w.body);
        EXPECT_EQ(answer.status, 204) << w.method;
        EXPECT_EQ(answer.body, "") << w.method;
    }
    EXPECT_EQ(get("/a/b.json").body, R"({"x":1,"y":2})");
    // A silent POST does not return its generated key, so the new child is checked by count.
    EXPECT_EQ(read("/a/c.json").size(), 1u);
    EXPECT_EQ(request("DELETE", "/a/b.json?print=silent").status, 204);
    EXPECT_EQ(get("/a/b.json").body, "null");
}

TEST_F(DatabaseMethods, ShallowTurnsChildrenIntoTrue) {
    ASSERT_EQ(put("/a/b.json", R"({"x":{"deep":1},"y":"text","0":5})").status, 200);
    ASSERT_EQ(put("/a/c.json", "3").status, 200);
    // Objects and plain children alike become true, which hides their values. A node that is
    // itself a plain value, such as /a/c below, is returned as it is.
    EXPECT_EQ(get("/a/b.json?shallow=true").body, R"({"0":true,"x":true,"y":true})");
    EXPECT_EQ(get("/a.json?shallow=true").body, R"({"b":true,"c":true})");
    EXPECT_EQ(get("/.json?shallow=true").body, R"({"a":true})");
    EXPECT_EQ(get("/a/c.json?shallow=true").body, "3");
    EXPECT_EQ(get("/a/none.json?shallow=true").body, "null");
}

// farm-server sends no events: a listener must be told so at once, not handed one JSON value as if it
// were a stream, nor left waiting.
TEST_F(DatabaseMethods, EventStreamReadIsRefusedWithAClearError) {
    ASSERT_EQ(put("/a/b.json", "1").status, 200);
    // The media type is recognised in any letter case, with a parameter after it, and in a list
    // that also offers JSON.
    for (const char* accept : {"text/event-stream", "Text/Event-Stream; charset=utf-8", "application/json, text/event-stream"}) {
        SCOPED_TRACE(accept);
        const auto answer = request("GET", "/a/b.json", "", {{"Accept", accept}});
        EXPECT_TRUE(isJsonError(answer, 406));
        EXPECT_NE(answer.body.find("event-stream"), std::string::npos) << answer.body;
    }
    for (const char* accept : {"application/json", "*/*", "text/plain, */*"}) {
        SCOPED_TRACE(accept);
        EXPECT_EQ(request("GET", "/a/b.json", "", {{"Accept", accept}}).body, "1");
    }
    // The refusal concerns reading: a PUT with the same header is carried out.
    EXPECT_EQ(request("PUT", "/a/b.json", "2", {{"Accept", "text/event-stream"}}).status, 200);
    EXPECT_EQ(get("/a/b.json").body, "2");
}

TEST_F(DatabaseMethods, CredentialIsCheckedOnEveryRequest) {
    ASSERT_EQ(put("/a/b.json", "1").status, 200);
    const std::string secret = server.secret();
    // Near misses: no parameter, an empty one, one character short, one too many, the right length
    // with other content, and the right secret under another name.
    const std::string wrongAuth[] = {"", "?auth=", "?auth=" + secret.substr(0, secret.size() - 1), "?auth=" + secret + "x",
                                     "?auth=" + std::string(secret.size(), 'x'), "?other=" + secret};
    for (const auto& query : wrongAuth) {
        SCOPED_TRACE(query);
        for (const char* method : {"GET", "PUT", "DELETE"}) {
            // Converting to std::string compares the text; comparing two char pointers would
            // compare addresses.
            const auto answer = testHttp(method, server.baseUrl() + "/a/b.json" + query, method == std::string("PUT") ? "2" : "");
            EXPECT_EQ(answer.status, 401);
            // With exceptions switched off, a body that is not JSON gives a discarded value and
            // fails the comparison instead of throwing.
            EXPECT_EQ(json::parse(answer.body, nullptr, false), json::parse(R"({"error":"Permission denied"})"));
        }
    }
    // Still 1, so neither the refused PUT of 2 nor the refused DELETE had any effect.
    EXPECT_EQ(get("/a/b.json").body, "1");
}

TEST_F(DatabaseMethods, KeysAndPathsAreChecked) {
    // Both limits are tested on each side: a key of 768 bytes passes and 769 fails, 32 levels pass
    // and a 33rd fails.
    const std::string longest(768, 'k');
    std::string deepest;
    for (int i = 0; i < 32; ++i) {
        deepest += "/d" + std::to_string(i);
    }
    // Escaped characters are judged after decoding, so %23 counts as a hash sign. The bytes FF FE
    // are not valid UTF-8, and a path without .json is not found rather than malformed.
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {"/a/" + longest + ".json", 200}, {"/a/" + longest + "k.json", 400}, {deepest + ".json", 200},
        {deepest + "/x.json", 400},       {"/a/b.c.json", 400},             {"/a/b$c.json", 400},
        {"/a/b%23c.json", 400},           {"/a/b%5Bc.json", 400},           {"/a/b%5Dc.json", 400},
        {"/a/b%01c.json", 400},           {"/a/b%7Fc.json", 400},           {"/a/b%0Ac.json", 400},
        {"/a//c.json", 400},              {"/a/%FF%FE.json", 400},          {"/a/b", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto answer = put(c.path, "1");
        if (c.status == 200) {
            EXPECT_EQ(answer.status, 200) << answer.body;
        } else {
            EXPECT_TRUE(isJsonError(answer, c.status));
        }
    }
    // Keys inside a body obey the same rules at any depth. A slash in a PUT key is refused,
    // although a PATCH takes it as a path.
    EXPECT_TRUE(isJsonError(put("/a/b.json", R"({"bad.key":1})"), 400));
    EXPECT_TRUE(isJsonError(put("/a/b.json", R"({"":1})"), 400));
    EXPECT_TRUE(isJsonError(put("/a/b.json", R"({"x":{"y/z":1}})"), 400));
    EXPECT_EQ(get("/a/b.json").body, "null");
}

}  // namespace
