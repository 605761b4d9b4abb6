/*
 * Checks the player object: its whole save, its restore, and the item counters, costs, silo space
 * and purchases that change it. A restore puts the saved game into the local store and then into
 * the player; from then on, changes to the sections that game had are journalled straight into the
 * store's image. The tests therefore compare two views, toJSON() for the player and image() for
 * what is stored. EconomyTest starts from one small saved game, whose numbers the expected values
 * are worked out from. How long a player lives matters too, because PlayerProgress::current()
 * answers from a live one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Animal.h"
#include "data/block/Field.h"
#include "data/block/FruitTree.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/MapPreset.h"
#include "data/item/Param.h"
#include "data/meta/Shopping.h"
#include "helper/OrderHelper.h"
#include "log/LogKey.h"
#include "log/Me.h"
#include "log/SavedValueLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PresetLog.h"
#include "log/object/QuestLog.h"
#include "net/LocalStoreManager.h"
#include "test_player_core_fixture.h"

namespace orvo {
namespace {

using nlohmann::json;

// A negative count is a cost and a positive one a gain. Lines with the same key are kept apart
// here, so merging them is left to the code under test.
DataQtyList qtys(std::initializer_list<std::pair<const char*, int>> entries) {
    DataQtyList list;
    for (const auto& [key, qty] : entries) list.push_back(DataQty::make(key, qty));
    return list;
}

class MeTest : public test::PlayerStateTest {
protected:
    // A restored player whose image is the given saved game, as after a restore from the store.
    void restore(Me& me, const json& saved) {
        // The store gets the id and the saved game before the player is reset, so image() starts
        // out as that game and later differences come from the player.
        store().setMyID(me.objectId());
        store().addAllLog(saved);
        me.reset(saved);
    }
    // The result of myLog() is dereferenced unchecked, so call this only once the store has an id
    // and a log, as after restore().
    const json& image() { return *store().myLog(); }
};

TEST_F(MeTest, FreshPlayerWritesEverySectionEmpty) {
    Me me("p1");
    const json saved = me.toJSON();
    // A section added to or dropped from the save changes this number, so such a change has to be
    // made here knowingly.
    EXPECT_EQ(saved.size(), 33u);
    for (const auto& section : {"fieldLog", "itemLog", "questLog", "completeTutorialLog", "guildOrderResult"}) {
        EXPECT_EQ(saved.at(section), json::object()) << section;
    }
    EXPECT_EQ(saved.at("guildID"), "");
    // The level of a new player starts at 1, not at 0.
    EXPECT_EQ(saved.at("playerInfo"), (json{{"nick", ""}, {"lv", 1}, {"intro", ""}, {"sellerID", ""}}));
}

TEST_F(MeTest, StartingFarmIsTheStoredSaveGame) {
    Me me;
    me.initStartingValues();
    // The whole save is compared, so any change to the starting values needs the fixture changed
    // with it.
    EXPECT_EQ(me.toJSON(), test::readJsonFixture("starting-farm.json"));
    EXPECT_EQ(me.siloQty(), 5) << "the coupons, not the parameters";
    EXPECT_EQ(me.findNewMapLogKey(), "m_10");
}

TEST_F(MeTest, RestoreJournalsOnlyTheSectionsItHad) {
    Me me("p1");
    restore(me, json{{"itemLog", {{"17_20", 2}, {"18_2", 50}}}});
    EXPECT_EQ(me.findQty("17_20"), 2);
    // Only the 2 of "17_20" take up room; the 50 of "18_2" are coins and are not counted.
    EXPECT_EQ(me.siloQty(), 2);
    // The save had no presets at all, so the restore itself must have added these two.
    EXPECT_TRUE(me.presetLogger().find("16_764"));
    EXPECT_TRUE(me.presetLogger().find("16_679"));
    EXPECT_FALSE(image().contains("presetLog")) << "the presets are added before the journal listens";

    me.gainItem("70_1", 3, false);
    me.fieldLogger().add(std::make_shared<SavedValueLog>("m_1", json{{"s", 1}}));
    EXPECT_EQ(image().at("itemLog"), (json{{"17_20", 2}, {"18_2", 50}, {"70_1", 3}}))
        << "a new counter's entry ends at its sum";
    EXPECT_FALSE(image().contains("fieldLog")) << "a section missing at restore is left to whole saves";

    // A whole save writes the sections the journal leaves alone, so the field added above appears
    // only now.
    me.saveOnLocalStore();
    EXPECT_EQ(image().at("fieldLog"), (json{{"m_1", {{"s", 1}}}}));
}

TEST_F(MeTest, RestoreKeepsAClosedHomePreset) {
    Me me("p1");
    // The save closes one of the two presets that a restore adds. The default must fill in only
    // the missing one, or a closed preset would open again at each start.
    restore(me, json{{"presetLog", {{"16_764", {{"a", 0}, {"x", 1}, {"y", 1}}}}}});
    EXPECT_EQ(me.presetLogger().find("16_764")->toJSON().at("a"), 0);
    EXPECT_EQ(me.presetLogger().find("16_679")->toJSON().at("a"), 1);
}

TEST_F(MeTest, OlderSavesKeepTheirObstaclesUnderTheObstacleTable) {
    // Older saves keyed obstacles by their bare id; a cleared one must stay cleared.
    Me me("p1");
    restore(me, test::readJsonFixture("older-save.json"));
    const auto cleared = me.presetLogger().findAs<PresetLog>("9_12");
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->ava(), 0);
    // The record has to move, not be copied: left under "12" as well, it would be saved twice.
    EXPECT_EQ(me.presetLogger().find("12"), nullptr);
    const auto opened = me.presetLogger().findAs<PresetLog>("9_4");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ava(), 1);
    // A key that already carries its table number is left alone and gets no second prefix.
    EXPECT_EQ(me.presetLogger().find("16_770")->key(), "16_770");

    me.saveOnLocalStore();
    // A whole save stores the new keys only, so the next restore has no bare id left to convert.
    EXPECT_EQ(image().at("presetLog"),
              (json{{"9_12", {{"a", 0}, {"x", 7}, {"y", 3}}},
                    {"9_4", {{"a", 1}, {"x", 2}, {"y", 9}}},
                    {"16_764", {{"a", 1}, {"x", 1}, {"y", 1}}},
                    {"16_770", {{"a", 1}, {"x", 9}, {"y", 1}}},
                    {"16_679", {{"a", 1}, {"x", 6}, {"y", 1}}}}));
}

TEST_F(MeTest, JournalFollowsTheSwitch) {
    Me me("p1");
    // An empty section counts as present, so completeQuestLog is journalled from its first entry
    // on.
    const json saved = {{"fieldLog", {{"m_1", {{"s", 1}}}, {"m_2", {{"s", 2}}}}},
                        {"completeQuestLog", json::object()},
                        {"goalLog", {{"shop", 0}}}};
    restore(me, saved);

    me.fieldLogger().remove(me.fieldLogger().find("m_1"));
    me.completeQuestLogger().add("15_1");
    // No save was called: removing and adding reached the image by themselves.
    EXPECT_EQ(image().at("fieldLog"), (json{{"m_2", {{"s", 2}}}}));
    EXPECT_EQ(image().at("completeQuestLog"), (json{{"15_1", 1}}));

    me.setSaveLocalStore(false);  // a tutorial runs
    me.fieldLogger().remove(me.fieldLogger().find("m_2"));
    me.goalLog().totalShopOrder = 4;
    // With the switch off this call writes nothing either, so the shop total in the image stays 0
    // although the player has 4.
    me.saveMyLog(true);
    EXPECT_EQ(image().at("fieldLog"), (json{{"m_2", {{"s", 2}}}})) << "kept until a whole save";
    EXPECT_EQ(image().at("goalLog"), (json{{"shop", 0}}));

    // The whole save ignores the switch and brings the image up to date with what happened while
    // it was off.
    me.saveOnLocalStore();
    EXPECT_EQ(image().at("fieldLog"), json::object());
    EXPECT_EQ(image().at("goalLog").at("shop"), 4);

    me.setSaveLocalStore(true);
    me.myInfo().setShopLv(3);
    me.saveMyLog();
    EXPECT_EQ(image().at("myInfo").at("shopLv"), 3);
}

TEST_F(MeTest, RestoreFromTheStoreGivesBackTheSameGame) {
    const json saved = test::readJsonFixture("starting-farm.json");
    {
        Me first("p1");
        // The id is stored next to the game because the second run has to learn from the store
        // whose log to load.
        store().data(LocalStoreManager::ID_KEY, "p1");
        restore(first, saved);
        // Four thousand million is more than a signed 32-bit number can hold (2,147,483,647), so a
        // narrowing anywhere on the way would show.
        first.gainItem("18_2", 4'000'000'000LL, false);
        store().save();
    }
    // The first player is already destroyed here. From now on the game can only come from the
    // files in the test's folder.
    startNewRun();
    store().setMyID(store().data(LocalStoreManager::ID_KEY).get<std::string>());
    Me me("p1");
    me.reset(*store().myLog());
    EXPECT_EQ(me.coin(), 100'000'000 + 4'000'000'000LL) << "64-bit counters survive the store";
    json expected = saved;
    expected["itemLog"]["18_2"] = 100'000'000 + 4'000'000'000LL;
    EXPECT_EQ(me.toJSON(), expected);
}

// A whole saved game restored into a player that already holds one (as a developer load does) gives
// what a fresh restore of it gives: nothing of the farm before stays, and from then on only the new
// game's sections are journalled.
TEST_F(MeTest, AWholeRestoreOverAnotherGameEqualsAFreshRestore) {
    const json before = test::readJsonFixture("starting-farm.json");
    const json after = test::readJsonFixture("older-save.json");
    // Restored without the store, since it only supplies the expected contents.
    Me fresh("p1");
    fresh.reset(after);

    Me me("p1");
    restore(me, before);
    // Without fields in the first game, the check that none of them stay would prove nothing.
    ASSERT_FALSE(me.fieldLogger().empty());
    restore(me, after);
    EXPECT_EQ(me.toJSON(), fresh.toJSON());
    EXPECT_EQ(me.siloQty(), fresh.siloQty());

    me.gainItem("70_1", 3, false);
    me.fieldLogger().add(std::make_shared<SavedValueLog>("m_1", json{{"s", 1}}));
    me.completeQuestLogger().add("15_1");
    EXPECT_EQ(image().at("itemLog").at("70_1"), 3) << "the new game's sections are journalled";
    EXPECT_FALSE(image().contains("fieldLog")) << "the old game's sections no longer are";
    EXPECT_FALSE(image().contains("completeQuestLog"));
}

// Starts each test with 3 of "19_7", 10 coins ("18_2"), 2 each of "70_1" and "70_24", and two
// fields, one growing 2 of "70_1" and the other 9 of "70_2".
class EconomyTest : public MeTest {
protected:
    void SetUp() override {
        MeTest::SetUp();
        restore(me, json{{"itemLog", {{"19_7", 3}, {"18_2", 10}, {"70_1", 2}, {"70_24", 2}}},
                      {"fieldLog", {{"m_1", {{"f", "70_1"}, {"q", 2}}}, {"m_2", {{"f", "70_2"}, {"q", 9}}}}}});
    }
    // Built with the fixture, so before SetUp() installs the runtime, and destroyed after
    // TearDown(). It is also a live player throughout the test.
    Me me{"p1"};
};

TEST_F(EconomyTest, CostChecksCountWhatIsSetAside) {
    const struct {
        const char* name;
        DataQtyList costs;
        bool ok;
    } cases[] = {
        {"exactly what is held", qtys({{"19_7", -3}}), true},
        {"one more than held", qtys({{"19_7", -4}}), false},
        {"two lines of one key are merged", qtys({{"19_7", -2}, {"19_7", -2}}), false},
        {"nothing held", qtys({{"19_8", -1}}), false},
        {"no cost", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(me.hasCosts(c.costs), c.ok);
    }
    EXPECT_TRUE(me.hasCost("19_7", -3));
    // What is set aside is held as a negative count, so adding it to the 3 held leaves 2
    // available.
    me.keepItemLogger().addDataQty("19_7", -1);
    EXPECT_EQ(me.findAvaQty("19_7"), 2);
    EXPECT_FALSE(me.hasCost("19_7", -3));
    // An admin passes the checks whatever is held, even for a key with no counter.
    me.setIsAdmin(true);
    EXPECT_TRUE(me.hasCost("19_7", -300));
    EXPECT_TRUE(me.hasCosts(qtys({{"19_8", -1}})));
}

TEST_F(EconomyTest, FieldCropsMustStayProducible) {
    // What is held plus what grows, less the cost, must leave at least 1: 2 + 2 - 3 = 1 passes and
    // 2 + 2 - 4 = 0 does not.
    const struct {
        const char* name;
        DataQtyList costs;
        bool ok;
    } cases[] = {
        {"2 held, 2 growing, cost 3 leaves 1", qtys({{"70_1", -3}}), true},
        {"cost 4 leaves none", qtys({{"70_1", -4}}), false},
        {"merged lines", qtys({{"70_1", -2}, {"70_1", -2}}), false},
        {"a tree fruit is not looked at", qtys({{"70_24", -4}}), true},
        {"goods are not looked at", qtys({{"19_7", -9}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two costs pass although too little is held, so this check does not replace
        // hasCosts().
        EXPECT_EQ(me.hasFruitCosts(c.costs), c.ok);
    }
}

TEST_F(EconomyTest, SiloCountsGoodsButNotParameters) {
    // 3 + 2 + 2 = 7; the 10 coins take no room.
    EXPECT_EQ(me.siloQty(), 7);
    EXPECT_EQ(me.maxSiloQty(), 25);
    // The steps build on each other, so their order matters: 7, then 9, 10 and 11 as goods come
    // in, and 8 after 3 go out.
    const struct {
        const char* key;
        int qty;
        std::int64_t silo;
    } steps[] = {
        {"18_1", 500, 7}, {"18_3", 5, 7}, {"17_20", 2, 9}, {"70_18", 1, 10}, {"19_18", 1, 11}, {"19_7", -3, 8},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        me.gainItem(step.key, step.qty, false);
        EXPECT_EQ(me.siloQty(), step.silo);
    }
    me.gainItem("19_8", 16, false);
    EXPECT_EQ(me.siloQty(), 24);
    EXPECT_TRUE(me.hasEnoughInvenSpace()) << "one free place is enough";
    // Gains are not held back by a full silo: 24 + 10 = 34 is accepted over a limit of 25, so
    // whoever adds items has to ask for space first.
    me.gainItem("19_8", 10, false);
    EXPECT_EQ(me.siloQty(), 34);
    EXPECT_FALSE(me.hasEnoughInvenSpace());

    me.upgradeLogger().add(std::make_shared<SavedValueLog>("16_679", json{{"u", "41_2"}}));
    // The upgrade record raises the limit from 25 to 50 + 25 * 2 = 100.
    EXPECT_EQ(me.maxSiloQty(), 50 + 25 * 2);
}

TEST_F(EconomyTest, LackCostPricesEachMissingUnitAtEightDiamonds) {
    // Of the 5 wanted 3 are held, so 2 are missing at 8 each, which gives -16. The 10 coins cover
    // their own line and add nothing.
    EXPECT_EQ(me.calcLackCost(qtys({{"19_7", -5}, {"18_2", -2}})), -16);
    EXPECT_EQ(me.calcLackCost(qtys({{"19_7", -3}})), 0);
    me.keepItemLogger().addDataQty("19_7", -4);  // over-reserved: -1 available counts as none
    // Five missing units make 5 * 8 = 40. Counting the -1 as it stands would make it six units and
    // 48.
    EXPECT_EQ(me.calcLackCost(qtys({{"19_7", -5}, {"18_2", -2}})), -40);
}

TEST_F(EconomyTest, SellBuyAndGatherKeepTheirCounters) {
    int refreshes = 0;
    me.onRefreshGauges = [&] { ++refreshes; };
    const DataQtyList gains = qtys({{"18_2", 30}});
    me.sell(qtys({{"70_1", -2}}), &gains);
    EXPECT_EQ(me.findQty("70_1"), 0);
    EXPECT_EQ(me.coin(), 40);
    // The sale counter goes up by 2 although the cost is written as -2.
    EXPECT_EQ(me.saleLogger().findQty("70_1"), 2);
    EXPECT_EQ(refreshes, 2);

    me.gatherItems(qtys({{"19_7", 2}}));
    EXPECT_EQ(me.gatherLogger().findQty("19_7"), 2);
    EXPECT_EQ(me.findQty("19_7"), 5);

    me.buy(qtys({{"18_2", -40}}), qtys({{"17_20", 1}}));
    EXPECT_EQ(me.coin(), 0);
    EXPECT_EQ(me.findQty("17_20"), 1);
    // The gathering and the purchase together add two refreshes to the two from the sale.
    EXPECT_EQ(refreshes, 4);
    me.costItem("18_2", -5, false);
    // The balance may go below zero, so a caller has to check with hasCosts() before taking the
    // cost.
    EXPECT_EQ(me.coin(), -5) << "changes are applied unchecked";
}

TEST_F(EconomyTest, NewMapKeysFollowTheGreatestNumber) {
    EXPECT_EQ(me.findNewMapLogKey(), "m_1");
    // "m_10" must win over "m_7" as a number, though it sorts first as text. "m_x" and "m" carry
    // no number and are passed over.
    for (const char* key : {"m_2", "m_10", "m_7", "m_x", "m"}) {
        me.mapLogger().add(std::make_shared<SavedValueLog>(key, json::object()));
    }
    EXPECT_EQ(me.findNewMapLogKey(), "m_11");
    me.mapLogger().remove(me.mapLogger().find("m_10"));
    // The number is worked out from the keys present and not remembered: with "m_10" gone, 7 is
    // the greatest again and 8 comes next.
    EXPECT_EQ(me.findNewMapLogKey(), "m_8");
}

TEST_F(EconomyTest, FavourGoesOnlyToAVillagerWithARecord) {
    me.addFavor("8_1", 5);
    // A villager without a record gets none made, so the favour is simply dropped.
    EXPECT_TRUE(me.npcLogger().empty());
    const LogPtr npcLog = NpcLog::create("8_1", json{{"f", 2}});
    me.npcLogger().add(npcLog);
    me.addFavor("8_1", 5);
    EXPECT_EQ(me.npcLogger().find("8_1"), npcLog) << "changed in place, as the views hold it";
    EXPECT_EQ(npcLog->toJSON().at("f"), 7);
}

TEST_F(MeTest, CompletingAQuestMovesItToTheCompletedSetInTheJournal) {
    Me me("p1");
    // Both sections are present, though empty, so that the journal follows them and the move can
    // be seen in the image without a save.
    restore(me, json{{"questLog", json::object()}, {"completeQuestLog", json::object()}});
    auto questLog = QuestLog::create("15_9", json::object());
    me.questLogger().add(questLog);
    ASSERT_TRUE(image().at("questLog").contains("15_9"));

    me.completeQuestLog(questLog);  // its quest is not defined here: completed without rewards
    EXPECT_TRUE(questLog->isComplete());
    EXPECT_TRUE(me.questLogger().empty());
    // The emptied section stays in the image as an empty object; were it dropped, the next restore
    // would no longer journal it.
    EXPECT_EQ(image().at("questLog"), json::object());
    EXPECT_EQ(image().at("completeQuestLog"), (json{{"15_9", 1}}));
}

TEST_F(MeTest, ProgressRecordsReadTheCounters) {
    Me me("p1");
    me.reset(json{{"gatherLog", {{"70_1", 4}}}, {"blockLog", {{"11_1", 2}}}, {"saleLog", {{"19_7", 3}}},
                  {"friendLog", {{"p2", {{"v", 1}}}}}, {"goalLog", {{"garage", 5}, {"shop", 6}, {"station", 7}}},
                  {"playerInfo", {{"lv", 12}}}});
    // Read through the base type, as the callers of PlayerProgress::current() do.
    const PlayerProgress& progress = me;
    EXPECT_EQ(progress.lv(), 12);
    EXPECT_EQ(progress.gatherQty("70_1"), 4);
    EXPECT_EQ(progress.blockQty("11_1"), 2);
    EXPECT_EQ(progress.saleQty("19_7"), 3);
    EXPECT_EQ(progress.friendCount(), 1);
    // The JSON above holds no presets; this one comes from the restore.
    EXPECT_TRUE(progress.hasPresetLog("16_764"));
    EXPECT_EQ(progress.garageOrderTotal() + progress.shopOrderTotal() + progress.stationOrderTotal(), 18);
}

TEST_F(MeTest, RecordsReadTheLiveMeAndNoPlayerWithoutOne) {
    // Wrapped in a lambda so that the same order can be tried with and without a live player.
    const auto villagerOrder = [] {
        DataQtyList orders, gains;
        OrderHelper::makeOrdersAndGains(orders, gains, {Shopping::make(70, 1, 1, 1)}, 1, 1.0);
        return orders;
    };
    // This needs a fixture that keeps no player of its own; the member of EconomyTest would answer
    // here.
    EXPECT_THROW(PlayerProgress::current(), std::logic_error);
    EXPECT_THROW(villagerOrder(), std::logic_error) << "no order is made up for a player who is not there";
    {
        Me first("p1");
        first.setLv(12);
        EXPECT_EQ(PlayerProgress::current().lv(), 12);
        {
            Me second("p2");
            second.setLv(30);
            EXPECT_EQ(PlayerProgress::current().lv(), 30) << "the Me made last answers";
        }
        // When the newer player goes, the one made before it answers again.
        EXPECT_EQ(PlayerProgress::current().lv(), 12);
        EXPECT_EQ(villagerOrder().size(), 1u);
    }
    EXPECT_THROW(PlayerProgress::current(), std::logic_error);

    // One that goes out of turn leaves the other answering.
    auto older = std::make_unique<Me>("p1");
    older->setLv(3);
    auto newer = std::make_unique<Me>("p2");
    newer->setLv(4);
    // The older player goes first here. The newer one must go on answering, and once it goes too,
    // the destroyed older one must not come back.
    older.reset();
    EXPECT_EQ(PlayerProgress::current().lv(), 4);
    newer.reset();
    EXPECT_THROW(PlayerProgress::current(), std::logic_error);
}

TEST_F(EconomyTest, BuyingABlockPaysAndCountsOnlyWithoutConstructionTime) {
    std::vector<std::string> rootEvents;
    me.onRootEvent = [&](const std::string& type) { rootEvents.push_back(type); };
    auto option = BlockSaleOption::create(json{{"id", "1"}});
    option->costs() = qtys({{"18_2", -4}});
    const struct {
        // Both purchases are made by one player and the counter runs on: the first brings it to 1,
        // and the second, with construction time, leaves it there.
        const char* duration;
        std::int64_t counted;
    } cases[] = {{"0", 1}, {"60", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        const auto sale = BlockSale::create(json{{"id", "1"}, {"cID", "11"}, {"mID", "1"}, {"duration", c.duration}});
        EXPECT_TRUE(me.buyBlock(*sale, *option));
        EXPECT_EQ(me.blockLogger().findQty("11_1"), c.counted);
    }
    // Two purchases at 4 coins each leave 10 - 8 = 2, so the construction time does not put off
    // the payment.
    EXPECT_EQ(me.coin(), 2);
    EXPECT_EQ(rootEvents.size(), 2u);

    const auto sale = BlockSale::create(json{{"id", "1"}, {"cID", "11"}, {"mID", "1"}, {"duration", "0"}});
    // A refused purchase must leave no trace, so the coins, the counter and the events are checked
    // again below.
    EXPECT_FALSE(me.buyBlock(*sale, *option)) << "2 coins cannot pay 4";
    EXPECT_EQ(me.coin(), 2);
    EXPECT_EQ(me.blockLogger().findQty("11_1"), 1);
    EXPECT_EQ(rootEvents.size(), 2u);
}

TEST_F(EconomyTest, NewObjectsGetTheStateRecordOfTheirKind) {
    // Moves the clock off 0, so that a start time taken from it differs from one that is merely
    // left at zero.
    advanceSeconds(40);
    const auto& data = DataManager::current();
    const auto tree = data.getData<FruitTree>(18);
    const auto field = data.getData<Field>(1);
    const auto chicken = data.getData<Animal>(2);
    ASSERT_TRUE(tree && field && chicken);

    const LogPtr treeLog = me.addNewLog("m_5", *tree);
    ASSERT_TRUE(treeLog);
    EXPECT_EQ(treeLog->toJSON(), (json{{"s", 40}, {"d", tree->duration()}, {"q", 0}, {"o", 0}, {"a", tree->capa()}, {"z", 0}}));
    // The returned record is the very one the logger holds, so changing it changes the player.
    EXPECT_EQ(me.fruitTreeLogger().find("m_5"), treeLog);

    const LogPtr fieldLog = me.addNewLog("m_3", *field);
    ASSERT_TRUE(fieldLog);
    // A new field has nothing growing, so its start stays 0 even though the clock shows 40.
    EXPECT_EQ(fieldLog->toJSON(), (json{{"s", 0}, {"d", 0}, {"ff", ""}, {"f", ""}, {"q", 2}, {"z", 0}}));

    const LogPtr animalLog = me.addNewLog("m_6", *chicken);
    ASSERT_TRUE(animalLog);
    EXPECT_EQ(animalLog->toJSON().at("n"), chicken->name());
    EXPECT_EQ(animalLog->toJSON().at("q"), 0);
}

TEST_F(EconomyTest, PresetRemovalSetsOrMakesTheRecord) {
    auto preset = MapPreset::create(json{{"id", "700"}, {"gridX", "4"}, {"gridY", "5"}});
    // This preset does not come from the loaded tables, so its key is set by hand.
    preset->setKey("16_700");
    me.removeMapPreset(*preset);
    // No record existed, so the removal makes one with "a" at 0. Its position is 0, 0 and not the
    // preset's 4, 5.
    EXPECT_EQ(me.presetLogger().find("16_700")->toJSON(), (json{{"a", 0}, {"x", 0}, {"y", 0}}));
    me.buyBlockPreset(*preset, qtys({{"18_2", -3}}));
    // Buying opens the record again, and the cost of 3 leaves 7 of the 10 coins.
    EXPECT_EQ(me.presetLogger().find("16_700")->toJSON().at("a"), 1);
    EXPECT_EQ(me.coin(), 7);
}

}  // namespace
}  // namespace orvo
