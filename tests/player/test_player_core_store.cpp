/*
 * Exercises the store that keeps saved games on the device, then the small records saved inside
 * them. The running game is an image in memory: setMyID chooses whose it is, addAllLog supplies it
 * whole, addLog and removeLog edit it, and a flush or the closing of the store writes it out. To
 * see what really reached the device, tests open a second store on the same folder or begin a new
 * run. The record tests need no store and compare JSON going in with JSON coming out.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "log/AttendanceLog.h"
#include "log/FriendLog.h"
#include "log/MyInfo.h"
#include "log/PlayerInfo.h"
#include "log/TotalGoalLog.h"
#include "log/VungleAdLog.h"
#include "conf/GameConfig.h"
#include "net/LocalStoreManager.h"
#include "object/GameSetting.h"
#include "test_player_core_fixture.h"

namespace orvo {
namespace {

using nlohmann::json;

class LocalStoreTest : public test::PlayerStateTest {};

TEST_F(LocalStoreTest, JournalWritesChangeOnlyTheImage) {
    store().setMyID("p1");
    EXPECT_EQ(store().myLog(), nullptr) << "no stored game yet";
    store().addAllLog(json{{"fieldLog", {{"m_1", {{"s", 1}}}, {"m_2", {{"s", 2}}}}}});

    store().addLog("fieldLog", "m_3", json{{"s", 3}});
    // An entry under a held key is replaced, so m_1 ends with 9 and not 1.
    store().addLog("fieldLog", "m_1", json{{"s", 9}});
    store().removeLog("fieldLog", "m_2");
    store().removeLog("fieldLog", "absent");
    store().removeLog("noSection", "m_1");
    store().addLog("goalLog", "", json{{"shop", 1}});  // key "" on an absent section creates it
    store().addLog("npcLog", "8_1", json{{"f", 1}});   // a damaged image lacking a section keeps the entry

    EXPECT_EQ(*store().myLog(), (json{{"fieldLog", {{"m_1", {{"s", 9}}}, {"m_3", {{"s", 3}}}}},
                                      {"goalLog", {{"shop", 1}}},
                                      {"npcLog", {{"8_1", {{"f", 1}}}}}}));
}

TEST_F(LocalStoreTest, JournalChangesReachTheDeviceAtAFlushOrWhenTheStoreCloses) {
    store().data(LocalStoreManager::ID_KEY, "p1");
    store().setMyID("p1");
    store().addAllLog(json{{"itemLog", {{"18_2", 5}}}});
    store().save();
    store().addLog("itemLog", "18_2", 7);
    {
        // What the device holds now, as a crash would leave it: the flushed game, not the change.
        LocalStoreManager device(GameConfig::SO_KEY, storeDir);
        // This second store is opened while the first still runs, so it sees only what was
        // flushed: 5, not the 7 added afterwards.
        device.setMyID("p1");
        ASSERT_NE(device.myLog(), nullptr);
        EXPECT_EQ(*device.myLog(), (json{{"itemLog", {{"18_2", 5}}}}));
    }
    startNewRun();  // the store of the first run closes; the second run opens it afresh

    EXPECT_EQ(store().data(LocalStoreManager::ID_KEY), "p1");
    // The reopened store is told the id again before its image is read.
    store().setMyID("p1");
    ASSERT_NE(store().myLog(), nullptr);
    EXPECT_EQ(*store().myLog(), (json{{"itemLog", {{"18_2", 7}}}}));
}

TEST_F(LocalStoreTest, TheLastFlushOfARunCarriesTheJournal) {
    store().setMyID("p1");
    store().addAllLog(json{{"fieldLog", json::object()}});
    store().addLog("fieldLog", "m_1", json{{"s", 1}});
    // No save call comes before this one, and the first store stays open while the second reads,
    // so the entry can only have arrived through this flush.
    store().saveBeforeExit(*clock);

    LocalStoreManager device(GameConfig::SO_KEY, storeDir);
    device.setMyID("p1");
    ASSERT_NE(device.myLog(), nullptr);
    EXPECT_EQ(*device.myLog(), (json{{"fieldLog", {{"m_1", {{"s", 1}}}}}}));
}

TEST_F(LocalStoreTest, SwitchingIdsKeepsEachFarmUnderItsOwnId) {
    const json firstFarm{{"itemLog", {{"18_2", 1}}}};
    const json secondFarm{{"itemLog", {{"18_2", 2}}}};
    store().setMyID("p1");
    store().addAllLog(firstFarm);
    store().addLog("itemLog", "18_3", 4);

    // The change to 18_3 has not been flushed here. Leaving p1 must keep it, or the return to p1
    // below would find only 18_2.
    store().setMyID("p2");
    EXPECT_EQ(store().myLog(), nullptr) << "the second player has no stored game";
    store().addAllLog(secondFarm);
    store().save();

    store().setMyID("p1");
    ASSERT_NE(store().myLog(), nullptr);
    EXPECT_EQ(*store().myLog(), (json{{"itemLog", {{"18_2", 1}, {"18_3", 4}}}}));
    startNewRun();
    // Read by key without choosing an id first: both games must lie under their own ids on the
    // device, whichever was current at the close.
    EXPECT_EQ(store().data("p1"), (json{{"itemLog", {{"18_2", 1}, {"18_3", 4}}}}));
    EXPECT_EQ(store().data("p2"), secondFarm);
}

TEST_F(LocalStoreTest, AnImageMadeBeforeTheIdIsStoredUnderTheFirstId) {
    const json newFarm{{"itemLog", {{"18_2", 100}}}};
    store().addAllLog(newFarm);  // a new player saved before the database gave it an id
    // Flushing while no id is set must not lose the image; it stays current until setMyID gives it
    // a key.
    store().save();
    store().setMyID("p1");
    ASSERT_NE(store().myLog(), nullptr);
    EXPECT_EQ(*store().myLog(), newFarm);
    store().save();
    startNewRun();
    EXPECT_EQ(store().data("p1"), newFarm);
}

TEST_F(LocalStoreTest, AnIdThatHoldsAGameKeepsItOverAnImageMadeWithoutId) {
    const json storedFarm{{"itemLog", {{"18_2", 1}}}};
    // Written before any id is chosen, so this is a plain entry and not yet the image. When p1 is
    // chosen it wins over the unowned image: 18_2 is 1 afterwards, not 100.
    store().data("p1", storedFarm);
    store().addAllLog(json{{"itemLog", {{"18_2", 100}}}});
    store().setMyID("p1");
    ASSERT_NE(store().myLog(), nullptr);
    EXPECT_EQ(*store().myLog(), storedFarm);
}

TEST_F(LocalStoreTest, WritingTheCurrentIdsKeyMakesItTheImage) {
    store().setMyID("p1");
    store().data("p1", json{{"itemLog", {{"18_2", 3}}}});  // the restore from the database
    ASSERT_NE(store().myLog(), nullptr);
    // The edit lands on the value just written under the key, and reading that key gives 4 without
    // a save: entry and image are one and the same for the current id.
    store().addLog("itemLog", "18_2", 4);
    EXPECT_EQ(store().data("p1"), (json{{"itemLog", {{"18_2", 4}}}}));
}

TEST_F(LocalStoreTest, SwitchingEntriesKeepsEachPlayersOwnGame) {
    store().data("p1", json{{"playerInfo", {{"lv", 7}}}});
    store().data("p2", json{{"playerInfo", {{"lv", 1}}}});
    store().setMyID("p1");
    // p1's stored game has no itemLog section; the edit adds one beside playerInfo. It must then
    // show under p1 only, although p2 is current when both keys are read.
    store().addLog("itemLog", "18_2", 5);
    store().setMyID("p2");
    ASSERT_NE(store().myLog(), nullptr);
    EXPECT_EQ(*store().myLog(), (json{{"playerInfo", {{"lv", 1}}}})) << "p2's own game, not p1's image";
    EXPECT_EQ(store().data("p2"), (json{{"playerInfo", {{"lv", 1}}}}));
    EXPECT_EQ(store().data("p1"), (json{{"playerInfo", {{"lv", 7}}}, {"itemLog", {{"18_2", 5}}}}));
}

TEST_F(LocalStoreTest, DataStoresNonNullValuesAndReadsOtherwise) {
    EXPECT_TRUE(store().data("id").is_null());
    EXPECT_FALSE(store().has("id"));
    // Given a second argument, data stores it and returns it; with the key alone it reads.
    EXPECT_EQ(store().data("id", ""), "") << "the empty text is a value";
    EXPECT_TRUE(store().has("id"));
    EXPECT_EQ(store().data("id"), "");
    store().dispose();
    EXPECT_FALSE(store().has("id"));
}

TEST_F(LocalStoreTest, DisposeClearsTheImageToo) {
    store().setMyID("p1");
    store().addAllLog(json{{"itemLog", json::object()}});
    // Both places must be emptied: an image left in memory could be written back under p1 by a
    // later flush.
    store().dispose();
    EXPECT_EQ(store().myLog(), nullptr);
    EXPECT_FALSE(store().has("p1"));
}

// A developer load stores another game and stops the game still running from writing itself back:
// neither the journal, nor a whole-image save, nor a write under its key, nor the close of the store.
TEST_F(LocalStoreTest, AStoppedGameIsNoLongerWrittenButTheRestOfTheStoreIs) {
    store().setMyID("p1");
    store().addAllLog(json{{"itemLog", {{"18_2", 5}}}});
    store().addLog("itemLog", "18_2", 6);  // a change of the running game, not yet stored
    const json loaded{{"itemLog", {{"18_2", 900}}}};
    // p1 is the current id, so this replaces the image too, and the unsaved 6 goes with it.
    store().data("p1", loaded);
    // The loaded game has to be flushed before saving stops, since the running game is not written
    // after that.
    store().save();
    store().stopSavingGame();

    store().addLog("itemLog", "18_2", 7);
    store().removeLog("itemLog", "18_2");
    store().addAllLog(json{{"itemLog", {{"18_2", 8}}}});
    // The refused write returns what the key still holds, not the value offered.
    EXPECT_EQ(store().data("p1", json{{"itemLog", {{"18_2", 9}}}}), loaded);
    store().data(LocalStoreManager::SETTING_KEY, json{{"lang", "en"}});
    store().save();
    EXPECT_TRUE(store().isSavingGameStopped());
    // Closing the store is the last way the old game could be written, so the results are read
    // only after it.
    startNewRun();

    EXPECT_EQ(store().data("p1"), loaded);
    EXPECT_EQ(store().data(LocalStoreManager::SETTING_KEY), (json{{"lang", "en"}})) << "other keys are still kept";
    EXPECT_FALSE(store().isSavingGameStopped()) << "the next run saves again";
}

TEST(LocalStoreOpening, AFolderThatCannotBeUsedFallsBackToMemory) {
    const auto blocker = std::filesystem::temp_directory_path() / ("farm-player-core-file-" + std::to_string(::getpid()));
    { std::ofstream(blocker) << "not a folder"; }
    // The parent of this path is a plain file, so the folder cannot be made. The store still
    // opens, keeps values in memory and names the path in its error.
    LocalStoreManager store(GameConfig::SO_KEY, blocker / "inside");
    EXPECT_FALSE(store.isPersistent());
    EXPECT_NE(store.openError().find("inside"), std::string::npos) << store.openError();
    store.data("id", "p1");
    store.save();
    EXPECT_EQ(store.data("id"), "p1");
    std::filesystem::remove(blocker);
}

TEST(LocalStoreOpening, AStoreThatCannotBeReadIsNeverWrittenOver) {
    const auto folder = std::filesystem::temp_directory_path() / ("farm-player-core-damaged-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / (std::string(GameConfig::SO_KEY) + ".sqlite");
    // A copy is used, so the shared fixture stays intact whatever the store does to the file.
    std::filesystem::copy_file(std::filesystem::path(FARM_SOURCE_DIR) / "tests/fixtures/platform/store/damaged.sqlite", file);
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    {
        // The inner scope closes the store before the bytes are read again, so a write made on
        // closing would be noticed as well.
        LocalStoreManager store(GameConfig::SO_KEY, folder);
        EXPECT_FALSE(store.isPersistent());
        EXPECT_NE(store.openError().find(file.string()), std::string::npos) << store.openError();
        store.data(LocalStoreManager::ID_KEY, "p1");
        store.setMyID("p1");
        store.addAllLog(json{{"itemLog", {{"18_2", 1}}}});
        store.addLog("itemLog", "18_2", 2);
        store.save();
        platform::ManualClock clock;
        store.saveBeforeExit(clock);
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on failure.
    EXPECT_TRUE(bytes() == before) << "the unreadable store was changed";
    std::filesystem::remove_all(folder);
}

TEST(GameSettingTest, UnknownLanguagesBecomeEnglish) {
    const struct {
        json saved;
        std::string lang;
        double bgm, effect;
    } cases[] = {
        {json{{"lang", "de"}, {"bgmVolume", 0}, {"effectVolume", 1}}, "en", 0, 1},
        {json{{"lang", "ja"}, {"bgmVolume", 1}, {"effectVolume", 0}}, "ja", 1, 0},
        {json{{"lang", 3}}, "en", 1, 1},
        {json(nullptr), "en", 1, 1},
    };
    // A volume of 0 is a real setting and is kept; only an absent one becomes 1. A language that
    // is unknown, absent or not text becomes "en".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        const GameSetting setting = GameSetting::create(c.saved);
        EXPECT_EQ(setting.lang, c.lang);
        EXPECT_EQ(setting.bgmVolume, c.bgm);
        EXPECT_EQ(setting.effectVolume, c.effect);
    }
    EXPECT_EQ(GameSetting::makeDefault("ko").toJSON(), (json{{"lang", "ko"}, {"bgmVolume", 1.0}, {"effectVolume", 1.0}}));
    EXPECT_EQ(GameSetting::makeDefault("fr").lang, "en");
}

TEST(SmallRecordsTest, MissingMembersKeepTheirValues) {
    PlayerInfo info;
    EXPECT_EQ(info.nick(), "no nick");
    // reset changes only the members it is given: nick and intro keep their defaults, while the
    // seller id makes hasMarket true.
    info.reset(json{{"lv", 7}, {"sellerID", "s1"}});
    EXPECT_EQ(info.toJSON(), (json{{"nick", "no nick"}, {"lv", 7}, {"intro", ""}, {"sellerID", "s1"}}));
    EXPECT_TRUE(info.hasMarket());

    MyInfo myInfo;
    EXPECT_EQ(myInfo.toJSON(), (json{{"logCount", 0}, {"shopLv", 0}, {"tutorialKey", nullptr}}));
    myInfo.reset(json{{"shopLv", 4}, {"tutorialKey", "21_3"}});
    EXPECT_EQ(myInfo.toJSON(), (json{{"logCount", 0}, {"shopLv", 4}, {"tutorialKey", "21_3"}}));
    // With shop level 4 stored, 5 is new and 4 is not: the comparison is strict.
    EXPECT_TRUE(myInfo.isNewShop(5));
    EXPECT_FALSE(myInfo.isNewShop(4));

    TotalGoalLog goals;
    goals.totalShopOrder = 3;
    // The saved form names only garage, so the 3 set just before survives under "shop".
    goals.reset(json{{"garage", 2}});
    EXPECT_EQ(goals.toJSON(), (json{{"garage", 2}, {"shop", 3}, {"station", 0}}));

    VungleAdLog salesman;
    salesman.reset(json{{"l", 600}});
    EXPECT_EQ(salesman.toJSON(), (json{{"l", 600}, {"e", 0}}));
    // Strict again: with 600 stored, entry is refused at 600 itself and allowed from 601.
    EXPECT_TRUE(salesman.isEnterAva(601));
    EXPECT_FALSE(salesman.isEnterAva(600));

    EXPECT_EQ(FriendLog::create("p2", json{{"v", 42}})->toJSON(), (json{{"v", 42}}));
    EXPECT_EQ(FriendLog::create("p2", json::object())->visitTime(), 0);
}

TEST(SmallRecordsTest, AttendanceTakesAllFiveAndStartResetsTheIndex) {
    auto attendance = AttendanceLog::create(json{{"k", "42_1"}, {"s", 10}, {"e", 20}, {"n", 15}, {"i", 6}});
    EXPECT_EQ(attendance->toJSON(), (json{{"k", "42_1"}, {"s", 10}, {"e", 20}, {"n", 15}, {"i", 6}}));
    attendance->start("42_2", 30, 40, 30, -1);
    // The index was 6 from the saved form; -1 is also what an empty saved form gives.
    EXPECT_EQ(attendance->idx(), -1);
    EXPECT_EQ(AttendanceLog::create(json::object())->toJSON(), (json{{"k", ""}, {"s", 0}, {"e", 0}, {"n", 0}, {"i", -1}}));
}

}  // namespace
}  // namespace orvo
