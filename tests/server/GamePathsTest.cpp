#include "ServerTestSupport.h"

namespace {

using nlohmann::json;

class GamePaths : public ServerTest {
protected:
    // createMe: the new player's id is the push key of the record.
    std::string createPlayer(const json& savedGame) {
        const auto answer = post("/players.json", json{{"json", savedGame}, {"startTime", {{".sv", "timestamp"}}}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body).at("name").get<std::string>();
    }

    const json savedGame = json::parse(fixtureText("savedGame.json"));
};

TEST_F(GamePaths, NewPlayerStartSaveAndSingleWriterStamp) {
    const std::string id = createPlayer(savedGame);
    EXPECT_EQ(read("/players/" + id + ".json").at("json"), savedGame);

    // findServerTime: the stamp answered by the PATCH reads back as the same text.
    const auto started = patch("/players/" + id + ".json", R"({"startTime":{".sv":"timestamp"}})");
    ASSERT_EQ(started.status, 200);
    const json stamp = json::parse(started.body).at("startTime");
    ASSERT_TRUE(stamp.is_number_integer());
    EXPECT_EQ(get("/players/" + id + "/startTime.json").body, stamp.dump());

    // save: the game is replaced, the stamp renewed.
    json changed = savedGame;
    changed["myInfo"]["lv"] = 8;
    const auto saved = patch("/players/" + id + ".json", json{{"json", changed}, {"startTime", {{".sv", "timestamp"}}}}.dump());
    ASSERT_EQ(saved.status, 200);
    EXPECT_EQ(read("/players/" + id + "/json/myInfo/lv.json"), 8);
    EXPECT_EQ(get("/players/" + id + "/startTime.json").body, json::parse(saved.body).at("startTime").dump());

    // updatePlayer: a PUT leaves only what it names.
    ASSERT_EQ(put("/players/" + id + ".json", R"({"user":{"n":1},"data":{"d":2},"startTime":{".sv":"timestamp"}})").status, 200);
    const json record = read("/players/" + id + ".json");
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(record.at("data"), json::parse(R"({"d":2})"));

    // updateSocialKey adds a generated child.
    const auto social = post("/players/" + id + ".json", R"({"socialKey":"fb_123"})");
    const std::string childKey = json::parse(social.body).at("name");
    EXPECT_EQ(read("/players/" + id + "/" + childKey + "/socialKey.json"), "fb_123");
}

TEST_F(GamePaths, WritingOnePlayerLeavesOthersAlone) {
    const std::string first = createPlayer(savedGame);
    const std::string second = createPlayer(savedGame);
    const std::string secondBefore = get("/players/" + second + ".json").body;
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(patch("/players/" + first + ".json", json{{"json/myInfo/coin", i}}.dump()).status, 200);
    }
    ASSERT_EQ(del("/players/" + first + "/json.json").status, 200);
    EXPECT_EQ(get("/players/" + second + ".json").body, secondBefore);
    EXPECT_EQ(read("/players.json").size(), 2u);
}

TEST_F(GamePaths, BackupsPerLevel) {
    EXPECT_EQ(get("/backup/p1.json").body, "null");
    ASSERT_EQ(put("/backup/p1/lv3.json", savedGame.dump()).status, 200);
    ASSERT_EQ(put("/backup/p1/lv4.json", savedGame.dump()).status, 200);
    const json backups = read("/backup/p1.json");
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups.at("lv3"), savedGame);
}

TEST_F(GamePaths, StallAndBillboardTrade) {
    // The seller lists goods and posts an advert carrying a copy of the listings.
    const auto listed = post("/sellingLogs/seller.json", R"({"itemKey":"19_7","qty":5,"startTime":100,"coin":50})");
    const std::string listing = json::parse(listed.body).at("name");
    ASSERT_EQ(put("/adverLogs/seller/.json",
                  json{{"name", "농부"}, {"intro", "싸요"}, {"endTime", 7300}, {"sellings", {{listing, {{"k", "19_7"}, {"q", 5}}}}}}.dump())
                  .status,
              200);
    EXPECT_EQ(read("/adverLogs/seller/.json").at("name"), "농부");
    EXPECT_EQ(read("/sellingLogs/seller.json").size(), 1u);

    // A buyer finds it on the billboard, reads the listing again and marks it sold.
    EXPECT_TRUE(read("/adverLogs.json").contains("seller"));
    const json current = read("/sellingLogs/seller/" + listing + ".json");
    ASSERT_EQ(current.at("qty"), 5);
    json sold = current;
    sold["qty"] = 0;
    ASSERT_EQ(put("/sellingLogs/seller/" + listing + ".json", sold.dump()).status, 200);
    ASSERT_EQ(patch("/adverLogs/seller/sellings/" + listing + ".json", R"({"q":0})").status, 200);
    EXPECT_EQ(read("/adverLogs/seller/sellings/" + listing + ".json"), json::parse(R"({"k":"19_7","q":0})"));

    // The seller edits the advert, collects the coins and clears the advert.
    ASSERT_EQ(patch("/adverLogs/seller.json", R"({"name":"새 이름","intro":"x","endTime":9000})").status, 200);
    EXPECT_EQ(read("/adverLogs/seller/sellings.json").size(), 1u);
    EXPECT_EQ(del("/sellingLogs/seller/" + listing + ".json").body, "null");
    EXPECT_EQ(get("/sellingLogs/seller.json").body, "null");
    EXPECT_EQ(del("/adverLogs/seller.json").body, "null");
    EXPECT_EQ(get("/adverLogs.json").body, "null");
}

}  // namespace
