#include "GameSession.h"

#include "log/Me.h"
#include "log/object/MapLog.h"
#include "map/manager/MapFinder.h"
#include "object/GameSetting.h"
#include "ui/dialog/AlertWindow.h"

namespace orvo::test {
namespace {

class EndToEndTest : public GameServerTest {
protected:
    // A new player from the logo to free play, as a player taps through it.
    GameSession& playNewPlayer() {
        GameSession& game = startSession();
        game.tapAwayTheLogo();
        game.agree();
        game.closeDialoguesUntilFreePlay();
        return game;
    }

    // A new player's first run to free play and its end: the player's id and saved game.
    struct Played {
        std::string id;
        nlohmann::json savedGame;
    };
    Played playFirstRun() {
        GameSession& first = playNewPlayer();
        Played played{first.game().localPlayer().objectId(), first.game().localPlayer().toJSON()};
        session.reset();
        return played;
    }
    // The next run of the game, which the returning player plays to free play.
    GameSession& restart() {
        GameSession& next = startSession();
        next.tapAwayTheLogo();
        EXPECT_TRUE(next.runUntil([&] { return next.inFreePlay(); }, 30)) << "the finished tutorial starts again";
        return next;
    }

    // The store as the next run opens it.
    std::unique_ptr<LocalStoreManager> storeOfTheRun() const { return std::make_unique<LocalStoreManager>("orvo", dataDir); }
};

TEST_F(EndToEndTest, ANewPlayerTapsFromTheLogoToFreePlayOnTheStartingFarm) {
    GameSession& game = playNewPlayer();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    ASSERT_FALSE(me.objectId().empty());
    ASSERT_NE(manager.gnbContainer(), nullptr);
    EXPECT_TRUE(manager.gnbContainer()->visible());
    EXPECT_EQ(manager.windowContainer().numChildren(), 0);
    // Every placed block of the starting farm stands at its record's cell.
    const auto placed = me.mapLogger().allAs<MapLog>();
    ASSERT_FALSE(placed.empty());
    for (const auto& mapLog : placed) {
        const auto view = manager.mapView()->finder().getChildByHasBlockKey(mapLog->key());
        ASSERT_TRUE(view) << mapLog->key();
        EXPECT_EQ(view->gridX(), mapLog->gridX()) << mapLog->key();
        EXPECT_EQ(view->gridY(), mapLog->gridY()) << mapLog->key();
    }
    game.runFor(1);
    game.screenshot("free-play");

    // A new player's first run keeps no journal: the quest given with free play reaches the store with
    // the next whole save, the one at the exit.
    game.end();
    const auto store = storeOfTheRun();
    EXPECT_EQ(store->data(LocalStoreManager::ID_KEY), me.objectId());
    EXPECT_EQ(store->data(LocalStoreManager::SETTING_KEY), GameSetting::makeDefault("ko").toJSON());
    EXPECT_EQ(store->data(me.objectId()), me.toJSON());
    const nlohmann::json record = readNode("/players/" + me.objectId() + ".json");
    EXPECT_TRUE(record["json"].is_object());
    ASSERT_TRUE(manager.netManager().writerStamp());
    EXPECT_EQ(record["startTime"].dump(), *manager.netManager().writerStamp());
}

// The next start reads the farm from the store, even when the database holds another.
TEST_F(EndToEndTest, ARestartWithTheSameDataFolderRestoresFromTheStore) {
    auto [id, played] = playFirstRun();
    const TestHttpResponse overwritten =
        testHttp("PUT", server.authUrl("/players/" + id + "/json.json"), R"({"playerInfo":{"lv":9}})");
    ASSERT_EQ(overwritten.status, 200) << overwritten.body;

    GameSession& second = restart();
    EXPECT_EQ(second.game().localPlayer().objectId(), id);
    EXPECT_EQ(second.game().localPlayer().lv(), played["playerInfo"]["lv"].get<std::int64_t>());
    // The shop guests come and go with free play; everything else is as it was left.
    nlohmann::json restored = second.game().localPlayer().toJSON();
    restored.erase("shopGuestLog");
    played.erase("shopGuestLog");
    EXPECT_EQ(restored, played);
}

// With only the id in the store, the farm comes from the database.
TEST_F(EndToEndTest, ARestartWithOnlyTheIdRestoresFromTheDatabase) {
    auto [id, played] = playFirstRun();
    played["playerInfo"]["lv"] = 3;
    ASSERT_EQ(testHttp("PUT", server.authUrl("/players/" + id + "/json.json"), played.dump()).status, 200);
    {
        auto store = storeOfTheRun();
        const nlohmann::json setting = store->data(LocalStoreManager::SETTING_KEY);
        store->dispose();
        store->data(LocalStoreManager::ID_KEY, id);
        store->data(LocalStoreManager::SETTING_KEY, setting);
        store->save();
    }
    GameSession& second = restart();
    EXPECT_EQ(second.game().localPlayer().lv(), 3);
    EXPECT_EQ(SuperManager::localStoreManager().data(id)["playerInfo"]["lv"], 3);
}

// Another client taking the player's stamp leaves this one refused, with "duplicate", and its save
// unwritten; the client holding the stamp writes.
TEST_F(EndToEndTest, TheClientThatNoLongerHoldsTheStampIsRefusedAndWritesNothing) {
    GameSession& game = playNewPlayer();
    Me& me = game.game().localPlayer();
    const std::string recordPath = "/players/" + me.objectId() + ".json";

    auto otherHttp = std::make_shared<platform::HttpClient>();
    NetManager::Config config;
    config.database.baseUrl = server.baseUrl();
    config.database.secret = server.secret();
    NetManager other(otherHttp, config);
    bool otherHasStamp = false;
    other.findServerTime([&](std::int32_t) { otherHasStamp = true; }, {}, me.objectId());
    ASSERT_TRUE(otherHttp->runUntilIdle(20000));
    ASSERT_TRUE(otherHasStamp);
    const nlohmann::json before = readNode(recordPath);

    bool saved = false;
    game.game().netManager().save([&] { saved = true; }, {}, me.objectId(), me.toJSON());
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<AlertWindow>(); }, 5));
    EXPECT_EQ(game.top<AlertWindow>()->text(), GameManager::DUPLICATE_ALERT);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readNode(recordPath), before);

    bool otherSaved = false;
    other.save([&] { otherSaved = true; }, {}, me.objectId(), nlohmann::json{{"playerInfo", {{"lv", 2}}}});
    ASSERT_TRUE(otherHttp->runUntilIdle(20000));
    EXPECT_TRUE(otherSaved);
    EXPECT_EQ(readNode(recordPath)["json"]["playerInfo"]["lv"], 2);
}

}  // namespace
}  // namespace orvo::test
