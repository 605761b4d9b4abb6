#include "DaysAttendance.h"
#include "GameSession.h"
#include "MapFinger.h"

#include "log/Me.h"
#include "manager/QuestManager.h"
#include "ui/celebration/LevelUpWindow.h"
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

// A harvest with the sickle that carries the experience past the span of level 3 (50 points; the four
// ripe fields of the level-3 farm give one each): one level-up, its rewards credited once (the
// window's flight pays nothing more), the new level's quests in the column; the next start from the
// local store finds all of it, with the day's attendance reward paid before the farm.
TEST_F(EndToEndTest, AHarvestRollsOverIntoOneCreditedLevelUpThatTheNextStartKeeps) {
    nlohmann::json saved = readFixture("game/level3-farm.json");
    saved["itemLog"][Param::XP_KEY] = 48;
    storeSavedGame(RETURNING_ID, saved);
    GameSession& game = startSession({true});
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    const std::int64_t coins = me.coin();
    std::int64_t levelCoins = 0;
    for (const auto& gain : DataManager::current().getLevel(4)->gains())
        if (gain->key() == Param::COIN_KEY) levelCoins += gain->qty();

    MapFinger finger(game);
    finger.strokeTheSickleOver({"m_1", "m_2", "m_3", "m_4"});
    finger.lift();
    ASSERT_TRUE(game.runUntil([&] {
        LevelUpWindow* window = game.top<LevelUpWindow>();
        return window && window->phase() == Window::Phase::Started && window->hasContent();
    }, 10));
    EXPECT_EQ(me.lv(), 4);
    EXPECT_EQ(me.xp(), 2);
    EXPECT_EQ(me.coin(), coins + levelCoins);
    game.tap(*game.top<LevelUpWindow>()->okButton());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<LevelUpWindow>(); }, 10));
    game.runFor(1);
    EXPECT_EQ(me.coin(), coins + levelCoins) << "the flight to the HUD pays nothing more";
    EXPECT_EQ(manager.gnbContainer()->coinGage().showingValue, double(coins + levelCoins));
    // The new level's tutorial chain builds and spends as the player does there.
    game.closeDialoguesUntilFreePlay();
    EXPECT_EQ(me.lv(), 4);
    const std::int64_t xpPlayed = me.xp();
    const std::int64_t coinsPlayed = me.coin();
    std::vector<std::string> column;
    for (const auto& quest : SuperManager::questManager().findQuestLogsInColumnOrder()) column.push_back(quest->key());
    for (const char* levelFour : {"76_7", "76_8"})
        EXPECT_NE(std::find(column.begin(), column.end(), levelFour), column.end()) << levelFour << " in the column";
    const nlohmann::json played = me.toJSON();
    session.reset();

    // The next start finds the day's attendance reward due: its window comes before the farm, the
    // day's cell pays and sets the next time.
    storeTheDaysAttendanceDue(dataDir, RETURNING_ID);
    GameSession& next = startSession({true});
    DaysAttendance day;
    ASSERT_NO_FATAL_FAILURE(attendTheDay(next, day));
    Me& restored = next.game().localPlayer();
    EXPECT_EQ(restored.lv(), 4);
    EXPECT_EQ(restored.xp(), xpPlayed);
    EXPECT_EQ(restored.coin(), coinsPlayed + day.coins());
    EXPECT_EQ(restored.toJSON()["questLog"], played["questLog"]);
    EXPECT_EQ(next.game().gnbContainer()->xpGage().lv(), 4);
    EXPECT_EQ(next.game().gnbContainer()->xpGage().body()->labelTF()->text(), std::to_string(xpPlayed) + "/80");
}

}  // namespace
}  // namespace orvo::test
