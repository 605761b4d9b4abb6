#include "ServerTestSupport.h"

namespace {

// What the game's trade form sends: conditional writes as the game's client makes them (PATCH and,
// through the override, any method as a POST), on paths written with and without a slash before
// ".json".
class TradeConditionalWrites : public ServerTest {
protected:
    std::string etagOf(const std::string& path) {
        const auto answer = request("GET", path, "", {{"X-Firebase-ETag", "true"}});
        EXPECT_EQ(answer.status, 200);
        return answer.header("ETag");
    }
};

TEST_F(TradeConditionalWrites, OverriddenMethodsHonourIfMatch) {
    const struct {
        const char* override;
        const char* body;
        const char* after;
    } writes[] = {{"PUT", R"({"qty":0,"buyer":"b"})", R"({"buyer":"b","qty":0})"},
                  {"PATCH", R"({"q":0})", R"({"k":"19_1","q":0})"},
                  {"DELETE", "", "null"}};
    for (const auto& w : writes) {
        SCOPED_TRACE(w.override);
        ASSERT_EQ(put("/adverLogs/s/sellings/k1.json", R"({"k":"19_1","q":3})").status, 200);
        const std::string tag = etagOf("/adverLogs/s/sellings/k1.json");
        const std::map<std::string, std::string> stale{{"X-HTTP-Method-Override", w.override}, {"if-match", "stale"}};
        const auto refused = request("POST", "/adverLogs/s/sellings/k1.json", w.body, stale);
        EXPECT_EQ(refused.status, 412);
        EXPECT_EQ(refused.header("ETag"), tag);
        EXPECT_EQ(get("/adverLogs/s/sellings/k1.json").body, R"({"k":"19_1","q":3})");

        const std::map<std::string, std::string> current{{"X-HTTP-Method-Override", w.override}, {"if-match", tag}};
        EXPECT_EQ(request("POST", "/adverLogs/s/sellings/k1.json", w.body, current).status, 200);
        EXPECT_EQ(get("/adverLogs/s/sellings/k1.json").body, w.after);
    }
}

TEST_F(TradeConditionalWrites, ASlashBeforeDotJsonNamesTheSameNodeAndTag) {
    ASSERT_EQ(put("/adverLogs/s/.json", R"({"name":"a","endTime":1})").status, 200);
    const std::string tag = etagOf("/adverLogs/s.json");
    EXPECT_EQ(etagOf("/adverLogs/s/.json"), tag);
    EXPECT_EQ(request("PUT", "/adverLogs/s/.json", R"({"name":"b"})", {{"if-match", "stale"}}).status, 412);
    EXPECT_EQ(request("PUT", "/adverLogs/s/.json", R"({"name":"b"})", {{"if-match", tag}}).status, 200);
    EXPECT_EQ(get("/adverLogs/s.json").body, R"({"name":"b"})");
}

// A mark of an advert's entry goes out only while the entry exists: the absent entry's tag never
// matches a tag read while it stood, so a late mark cannot write a partial advert.
TEST_F(TradeConditionalWrites, AMarkConditionedOnAGoneEntryWritesNothing) {
    ASSERT_EQ(put("/adverLogs/s.json", R"({"name":"a","sellings":{"k1":{"k":"19_1","q":3}}})").status, 200);
    const std::string tag = etagOf("/adverLogs/s/sellings/k1.json");
    ASSERT_EQ(del("/adverLogs/s.json").status, 200);
    const auto late = request("POST", "/adverLogs/s/sellings/k1.json", R"({"q":0})",
                              {{"X-HTTP-Method-Override", "PATCH"}, {"if-match", tag}});
    EXPECT_EQ(late.status, 412);
    EXPECT_EQ(late.body, "null");
    EXPECT_EQ(late.header("ETag"), "null_etag");
    EXPECT_EQ(get("/adverLogs.json").body, "null");
}

}  // namespace
