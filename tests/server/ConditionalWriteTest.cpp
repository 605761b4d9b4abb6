/*
 * Checks optimistic concurrency over the server's REST interface: a GET hands out a tag for a
 * node's value, and a write carrying that tag in if-match succeeds only while the value is
 * unchanged. A refused write gets 412 with the current value and tag, so a client can retry
 * without another read. Reads use if-none-match the other way round, getting 304 when the tag
 * still matches. An absent node has the tag null_etag, which lets a client create a node only if
 * nobody has yet. The tests first put a node into a known state, then compare answers with a fresh
 * GET, and the last one races two threads for the same tag.
 */
#include "ServerTestSupport.h"

#include <atomic>
#include <thread>

namespace {

using nlohmann::json;

class ConditionalWrites : public ServerTest {
protected:
    // Reads the node's current tag with a GET that asks for it. The checks are EXPECT because
    // gtest's ASSERT macros return void and can't stand in a function that returns a value; after
    // a failure the test goes on with whatever header came back.
    std::string etagOf(const std::string& path) {
        const auto answer = request("GET", path, "", {{"X-Firebase-ETag", "true"}});
        EXPECT_EQ(answer.status, 200);
        EXPECT_FALSE(answer.header("ETag").empty()) << path;
        return answer.header("ETag");
    }
};

TEST_F(ConditionalWrites, ETagIsGivenOnlyWhenAskedAndFollowsTheValue) {
    EXPECT_EQ(get("/sellingLogs/p1/k1.json").header("ETag"), "");
    // Nothing has been written here yet, and an absent node still answers 200, with null_etag as
    // its tag.
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), "null_etag");
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
    const std::string first = etagOf("/sellingLogs/p1/k1.json");
    EXPECT_NE(first, "null_etag");
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), first);
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":0})").status, 200);
    EXPECT_NE(etagOf("/sellingLogs/p1/k1.json"), first);
    // The first value again with its keys swapped: the tag must return to the first one, so it
    // depends on the content alone, not on key order or on how many writes came between.
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"qty":3,"itemKey":"19_7"})").status, 200);
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), first);
}

TEST_F(ConditionalWrites, MatchingTagWritesAndStaleTagIsRefusedWithTheCurrentValue) {
    const struct {
        const char* method;
        const char* body;
        // What a GET returns after the accepted write. PATCH merges, so itemKey survives, while
        // PUT replaces the whole node and drops it.
        const char* after;
    } writes[] = {{"PUT", R"({"qty":0})", R"({"qty":0})"},
                  {"PATCH", R"({"qty":0})", R"({"itemKey":"19_7","qty":0})"},
                  {"DELETE", "", "null"}};
    for (const auto& w : writes) {
        SCOPED_TRACE(w.method);
        // Restores the listing, since the previous row's accepted write changed or deleted it.
        ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
        const std::string tag = etagOf("/sellingLogs/p1/k1.json");

        // The refused write goes first: the node must come through it untouched, or the tag taken
        // above would no longer match in the accepted write below.
        const auto stale = request(w.method, "/sellingLogs/p1/k1.json", w.body, {{"if-match", "stale-tag"}});
        EXPECT_EQ(stale.status, 412);
        EXPECT_EQ(stale.body, R"({"itemKey":"19_7","qty":3})");
        EXPECT_EQ(stale.header("ETag"), tag);
        EXPECT_EQ(get("/sellingLogs/p1/k1.json").body, R"({"itemKey":"19_7","qty":3})");

        EXPECT_EQ(request(w.method, "/sellingLogs/p1/k1.json", w.body, {{"if-match", tag}}).status, 200);
        EXPECT_EQ(get("/sellingLogs/p1/k1.json").body, w.after);
    }
}

// A client that keeps a node's tag (to write it again only while nobody else has) takes the new tag
// from the answer of its own write, whichever header asked for tags.
TEST_F(ConditionalWrites, WriteAskingForTagsAnswersWithTheNodesNewTag) {
    const struct {
        const char* method;
        const char* body;
        const char* askHeader;  // "if-match" gets the node's current tag
    } writes[] = {{"PUT", R"({"qty":0})", "if-match"},
                  {"PATCH", R"({"qty":1})", "if-match"},
                  {"DELETE", "", "if-match"},
                  {"PUT", R"({"qty":2})", "X-Firebase-ETag"},
                  {"PATCH", R"({"coin":5})", "X-Firebase-ETag"},
                  {"DELETE", "", "X-Firebase-ETag"}};
    for (const auto& w : writes) {
        SCOPED_TRACE(std::string(w.method) + " with " + w.askHeader);
        ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
        const std::string before = etagOf("/sellingLogs/p1/k1.json");
        const std::string askValue = std::string(w.askHeader) == "if-match" ? before : "true";

        const auto answer = request(w.method, "/sellingLogs/p1/k1.json", w.body, {{w.askHeader, askValue}});
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.header("ETag"), etagOf("/sellingLogs/p1/k1.json"));
        // Holds because every row changes the value: qty goes from 3 to 0, 1 or 2, coin is added,
        // or the node goes. A row that wrote the same value back would keep its tag and fail here.
        EXPECT_NE(answer.header("ETag"), before);
    }
}

// The loop of a client's transaction: each write names the tag its previous write answered with.
TEST_F(ConditionalWrites, TagsFromWritesChainConditionalWrites) {
    const auto first = request("PUT", "/adverLogs/p1.json", R"({"name":"a"})", {{"if-match", "null_etag"}});
    ASSERT_EQ(first.status, 200);
    ASSERT_FALSE(first.header("ETag").empty());
    const auto second = request("PUT", "/adverLogs/p1.json", R"({"name":"b"})", {{"if-match", first.header("ETag")}});
    EXPECT_EQ(second.status, 200) << second.body;
    // The first tag went out of date with the second write, so this one is refused and the name
    // stays "b".
    const auto stale = request("PUT", "/adverLogs/p1.json", R"({"name":"c"})", {{"if-match", first.header("ETag")}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(stale.header("ETag"), second.header("ETag"));
    EXPECT_EQ(get("/adverLogs/p1/name.json").body, R"("b")");
}

TEST_F(ConditionalWrites, PushAskingForTagsAnswersWithTheTagOfTheNodeItAddedTo) {
    // A POST adds a child under a new key, and the tag returned is that of the parent posted to,
    // not of the child.
    const auto pushed = request("POST", "/adverLogs/p1.json", R"({"name":"a"})", {{"X-Firebase-ETag", "true"}});
    ASSERT_EQ(pushed.status, 200);
    EXPECT_EQ(pushed.header("ETag"), etagOf("/adverLogs/p1.json"));
    const auto intoFolder = request("POST", "/adverLogs.json", R"({"name":"b"})", {{"X-Firebase-ETag", "true"}});
    ASSERT_EQ(intoFolder.status, 200);
    EXPECT_EQ(intoFolder.header("ETag"), etagOf("/adverLogs.json"));
}

TEST_F(ConditionalWrites, WriteNotAskingForTagsAnswersWithout) {
    EXPECT_EQ(put("/sellingLogs/p1/k1.json", R"({"qty":3})").header("ETag"), "");
    EXPECT_EQ(patch("/sellingLogs/p1/k1.json", R"({"qty":4})").header("ETag"), "");
    EXPECT_EQ(post("/sellingLogs/p1.json", R"({"qty":5})").header("ETag"), "");
    EXPECT_EQ(del("/sellingLogs/p1/k1.json").header("ETag"), "");
}

// A reader that already holds the current value is told so instead of being sent it again.
TEST_F(ConditionalWrites, ReadWithTheCurrentTagIsNotModified) {
    EXPECT_EQ(request("GET", "/sellingLogs/p1/k1.json", "", {{"if-none-match", "null_etag"}}).status, 304);
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
    const std::string tag = etagOf("/sellingLogs/p1/k1.json");
    // The tag is accepted both bare and in double quotes; the answer carries it bare either way.
    for (const std::string& given : {tag, '"' + tag + '"'}) {
        SCOPED_TRACE(given);
        const auto unchanged = request("GET", "/sellingLogs/p1/k1.json", "", {{"if-none-match", given}});
        EXPECT_EQ(unchanged.status, 304);
        EXPECT_EQ(unchanged.body, "");
        EXPECT_EQ(unchanged.header("ETag"), tag);
    }
}

TEST_F(ConditionalWrites, ReadWithAStaleTagGetsTheValueAndItsTag) {
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
    const std::string stale = etagOf("/sellingLogs/p1/k1.json");
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":0})").status, 200);
    // The second tag, null_etag, is stale too, because the node exists.
    for (const char* given : {stale.c_str(), "null_etag"}) {
        SCOPED_TRACE(given);
        const auto changed = request("GET", "/sellingLogs/p1/k1.json", "", {{"if-none-match", given}});
        EXPECT_EQ(changed.status, 200);
        EXPECT_EQ(changed.body, R"({"itemKey":"19_7","qty":0})");
        EXPECT_EQ(changed.header("ETag"), etagOf("/sellingLogs/p1/k1.json"));
    }
}

TEST_F(ConditionalWrites, AbsentNodeMatchesNullETagOnlyWhileAbsent) {
    EXPECT_EQ(request("PUT", "/adverLogs/p1.json", R"({"name":"a"})", {{"if-match", "null_etag"}}).status, 200);
    const auto second = request("PUT", "/adverLogs/p1.json", R"({"name":"b"})", {{"if-match", "null_etag"}});
    EXPECT_EQ(second.status, 412);
    EXPECT_EQ(second.body, R"({"name":"a"})");
    EXPECT_EQ(get("/adverLogs/p1/name.json").body, R"("a")");
}

// Two buyers read the same listing and write it back at the same moment: one wins, one is told.
TEST_F(ConditionalWrites, ConcurrentBuyersOfOneListingGetExactlyOneSuccess) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(put("/sellingLogs/seller/k1.json", R"({"itemKey":"19_7","qty":3,"coin":30})").status, 200);
        const std::string tag = etagOf("/sellingLogs/seller/k1.json");
        // A starting gate: each thread counts itself in and spins until both have arrived, so that
        // the two PUTs overlap as closely as possible.
        std::atomic<int> ready{0};
        int statuses[2] = {0, 0};
        std::vector<std::thread> buyers;
        for (int buyer = 0; buyer < 2; ++buyer) {
            // The index is captured by value because the loop variable moves on; the rest is by
            // reference and outlives the threads, which are joined in the same round. Each thread
            // writes only its own status slot, so no lock is needed.
            buyers.emplace_back([&, buyer] {
                ready.fetch_add(1);
                while (ready.load() < 2) {
                    std::this_thread::yield();
                }
                const std::string body = R"({"itemKey":"19_7","qty":0,"coin":30,"buyer":)" + std::to_string(buyer) + "}";
                statuses[buyer] = request("PUT", "/sellingLogs/seller/k1.json", body, {{"if-match", tag}}).status;
            });
        }
        for (auto& buyer : buyers) {
            buyer.join();
        }
        // Either buyer may win, so the pair is checked by its smaller and larger status: 200 with
        // 412 passes in both orders, while two successes or two refusals fail.
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 200);
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 412);
        const json listing = read("/sellingLogs/seller/k1.json");
        // The stored buyer must be the one told 200, so the refused body never reached the node.
        EXPECT_EQ(listing.at("buyer"), statuses[0] == 200 ? 0 : 1);
    }
}

}  // namespace
