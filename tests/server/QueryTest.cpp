/*
 * Checks the query parameters of the REST interface against a small billboard folder and one
 * object of mixed scalars. Each test sends a query string and compares the children that come
 * back, or expects status 400 for a query that is not well formed. SetUp writes the data over HTTP
 * before each test, so the queries run on what the server itself has stored. Most comparisons look
 * at sets of keys, which means the order of the children in an answer is not checked.
 */
#include "ServerTestSupport.h"

#include <set>

namespace {

using nlohmann::json;

// The billboard folder of the fixture, written child by child as the game writes it.
class Queries : public ServerTest {
protected:
    // The ASSERTs stop a test whose data could not be written, so that a query is not blamed for
    // it.
    void SetUp() override {
        const json adverts = json::parse(fixtureText("adverLogs.json"));
        for (const auto& [key, advert] : adverts.items()) {
            ASSERT_EQ(put("/adverLogs/" + key + ".json", advert.dump()).status, 200);
        }
        ASSERT_EQ(put("/scores/s.json", R"({"a":3,"b":1,"c":"x","d":false})").status, 200);
    }

    // Parses without exceptions and expects an object, so an empty result has to arrive as {} and
    // not as null.
    std::set<std::string> keysOf(const std::string& path) {
        const auto answer = get(path);
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        const json result = json::parse(answer.body, nullptr, false);
        EXPECT_TRUE(result.is_object()) << answer.body;
        std::set<std::string> keys;
        for (const auto& [key, value] : result.items()) {
            keys.insert(key);
        }
        return keys;
    }
};

TEST_F(Queries, OrderByFiltersAndLimitsChildren) {
    const struct {
        // Values in a query are JSON text, so strings carry encoded quotes (%22). Both bounds are
        // inclusive, and texts sort after numbers: p6 with "soon" passes startAt=200 but not
        // endAt=200. Limits apply after the range, and equal values are ordered by key: p2 and p4
        // both have 300, so endAt=300 with limitToLast=1 leaves p4.
        std::string query;
        std::set<std::string> keys;
    } cases[] = {
        {"orderBy=%22endTime%22", {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}},
        {"orderBy=%22endTime%22&startAt=200", {"p2", "p3", "p4", "p6", "p8"}},
        {"orderBy=%22endTime%22&endAt=200", {"p1", "p3", "p5", "p7"}},
        {"orderBy=%22endTime%22&startAt=150&endAt=300", {"p2", "p3", "p4"}},
        {"orderBy=%22endTime%22&equalTo=300", {"p2", "p4"}},
        {"orderBy=%22endTime%22&equalTo=%22soon%22", {"p6"}},
        {"orderBy=%22endTime%22&limitToFirst=2", {"p5", "p7"}},
        {"orderBy=%22endTime%22&limitToLast=2", {"p6", "p8"}},
        {"orderBy=%22endTime%22&startAt=150&limitToFirst=2", {"p2", "p3"}},
        {"orderBy=%22endTime%22&endAt=300&limitToLast=1", {"p4"}},
        {"orderBy=%22%24key%22&startAt=%22p3%22&endAt=%22p5%22", {"p3", "p4", "p5"}},
        {"orderBy=%22%24key%22&limitToLast=1", {"p8"}},
        {"orderBy=%22sellings%2F-Lk1%2Fq%22&startAt=1", {"p1"}},
        {"orderBy=%22endTime%22&startAt=1000&endAt=2000", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keysOf("/adverLogs.json?" + c.query), c.keys) << c.query;
    }
}

TEST_F(Queries, OrderByValueUsesTheValueOrder) {
    // The order is false, then numbers, then texts: d, b (1), a (3), c. The first two are
    // therefore d and b, and starting at 2 leaves a and c.
    EXPECT_EQ(keysOf("/scores/s.json?orderBy=%22%24value%22&limitToFirst=2"), (std::set<std::string>{"b", "d"}));
    EXPECT_EQ(keysOf("/scores/s.json?orderBy=%22%24value%22&startAt=2"), (std::set<std::string>{"a", "c"}));
    EXPECT_EQ(keysOf("/scores/s.json?orderBy=%22%24value%22&equalTo=false"), (std::set<std::string>{"d"}));
}

TEST_F(Queries, ResultsCarryWholeChildren) {
    const json result = read("/adverLogs.json?orderBy=%22endTime%22&equalTo=100");
    EXPECT_EQ(result, (json{{"p1", json::parse(fixtureText("adverLogs.json")).at("p1")}}));
}

TEST_F(Queries, MalformedQueriesAreRefused) {
    // Covers filters without orderBy, an orderBy that is not a JSON string, limits that are not
    // positive whole numbers or do not fit, both limits at once, and options that do not go
    // together.
    const char* bad[] = {
        "limitToFirst=1",
        "startAt=1",
        "equalTo=%22x%22",
        "orderBy=endTime",
        "orderBy=5",
        "orderBy=%22%24priority%22",
        "orderBy=%22endTime%22&limitToFirst=-1",
        "orderBy=%22endTime%22&limitToFirst=0",
        "orderBy=%22endTime%22&limitToFirst=1.5",
        "orderBy=%22endTime%22&limitToFirst=abc",
        "orderBy=%22endTime%22&limitToFirst=99999999999999999999999",
        "orderBy=%22endTime%22&limitToFirst=1&limitToLast=1",
        "orderBy=%22endTime%22&startAt=not-json",
        "orderBy=%22%24key%22&startAt=5",
        "orderBy=%22endTime%22&shallow=true",
        "shallow=yes",
        "print=loud",
    };
    for (const char* query : bad) {
        EXPECT_TRUE(isJsonError(get(std::string("/adverLogs.json?") + query), 400)) << query;
    }
}

}  // namespace
