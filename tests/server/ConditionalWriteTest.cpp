#include "ServerTestSupport.h"

#include <atomic>
#include <thread>

namespace {

using nlohmann::json;

class ConditionalWrites : public ServerTest {
protected:
    std::string etagOf(const std::string& path) {
        const auto answer = request("GET", path, "", {{"X-Firebase-ETag", "true"}});
        EXPECT_EQ(answer.status, 200);
        EXPECT_FALSE(answer.header("ETag").empty()) << path;
        return answer.header("ETag");
    }
};

TEST_F(ConditionalWrites, ETagIsGivenOnlyWhenAskedAndFollowsTheValue) {
    EXPECT_EQ(get("/sellingLogs/p1/k1.json").header("ETag"), "");
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), "null_etag");
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
    const std::string first = etagOf("/sellingLogs/p1/k1.json");
    EXPECT_NE(first, "null_etag");
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), first);
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":0})").status, 200);
    EXPECT_NE(etagOf("/sellingLogs/p1/k1.json"), first);
    ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"qty":3,"itemKey":"19_7"})").status, 200);
    EXPECT_EQ(etagOf("/sellingLogs/p1/k1.json"), first);
}

TEST_F(ConditionalWrites, MatchingTagWritesAndStaleTagIsRefusedWithTheCurrentValue) {
    const struct {
        const char* method;
        const char* body;
        const char* after;
    } writes[] = {{"PUT", R"({"qty":0})", R"({"qty":0})"},
                  {"PATCH", R"({"qty":0})", R"({"itemKey":"19_7","qty":0})"},
                  {"DELETE", "", "null"}};
    for (const auto& w : writes) {
        SCOPED_TRACE(w.method);
        ASSERT_EQ(put("/sellingLogs/p1/k1.json", R"({"itemKey":"19_7","qty":3})").status, 200);
        const std::string tag = etagOf("/sellingLogs/p1/k1.json");

        const auto stale = request(w.method, "/sellingLogs/p1/k1.json", w.body, {{"if-match", "stale-tag"}});
        EXPECT_EQ(stale.status, 412);
        EXPECT_EQ(stale.body, R"({"itemKey":"19_7","qty":3})");
        EXPECT_EQ(stale.header("ETag"), tag);
        EXPECT_EQ(get("/sellingLogs/p1/k1.json").body, R"({"itemKey":"19_7","qty":3})");

        EXPECT_EQ(request(w.method, "/sellingLogs/p1/k1.json", w.body, {{"if-match", tag}}).status, 200);
        EXPECT_EQ(get("/sellingLogs/p1/k1.json").body, w.after);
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
        std::atomic<int> ready{0};
        int statuses[2] = {0, 0};
        std::vector<std::thread> buyers;
        for (int buyer = 0; buyer < 2; ++buyer) {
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
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 200);
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 412);
        const json listing = read("/sellingLogs/seller/k1.json");
        EXPECT_EQ(listing.at("buyer"), statuses[0] == 200 ? 0 : 1);
    }
}

}  // namespace
