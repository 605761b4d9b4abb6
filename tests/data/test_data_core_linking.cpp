/*
 * Loads the linking fixture through the real loader and the standard class registry, then checks
 * how records are joined after loading: children attached to parents, their order, and the
 * look-ups built on them. Every fixture test starts from a fresh load into the shared DataManager
 * and clears it afterwards. Most checks compare id lists, because the order of a joined list is
 * part of what is tested.
 */
#include "test_data_core_fixture.h"

#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Station.h"
#include "data/item/Gacha.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/CoopAction.h"
#include "data/meta/GachaGroup.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/ItemSale.h"
#include "data/meta/Level.h"
#include "data/meta/NpcFriend.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/Shopping.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::testing_support;

namespace {

// Accepts any list of pointers to records that have an id(), and keeps the list's order.
template <class List>
std::vector<int> idsOf(const List& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry->id());
    return ids;
}

class GameRecordLinking : public testing::Test {
protected:
    void SetUp() override {
        FixtureFetcher fetcher(coreFixtureDir("linking"));
        // The standard registry is passed explicitly because loadFixture otherwise uses the tests'
        // own one, set up with the core record classes and TestOwner.
        LoadResult result = loadFixture(fetcher, true, "ko", DataClassRegistry::standard());
        ASSERT_TRUE(result.completed);
        ASSERT_TRUE(result.errors.empty());
    }
    void TearDown() override { DataManager::current().clear(); }
    DataManager& manager = DataManager::current();
};

TEST_F(GameRecordLinking, PriceTiersJoinTheirSaleByLevelThenSeqAndLoseTheirNames) {
    auto sale = manager.getData<BlockSale>(1);
    ASSERT_NE(sale, nullptr);
    // The ids run against the expected order, so a list left in id order would fail here.
    EXPECT_EQ(idsOf(sale->options()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(sale->options()[0]->name(), "");
    EXPECT_EQ(idsOf(manager.getAllDataAs<BlockSale>()), (std::vector<int>{2, 1}));
}

TEST_F(GameRecordLinking, ChildRowsJoinTheirParentsInSeqOrder) {
    // In each of these pairs the seq order is the reverse of the id order, so sorting by id would
    // be noticed.
    EXPECT_EQ(idsOf(manager.getData<Factory>(4)->recipes()), (std::vector<int>{2, 1}));
    EXPECT_EQ(idsOf(manager.getData<Quest>(1)->questGoals()), (std::vector<int>{2, 1}));
    EXPECT_EQ(idsOf(manager.getData<GameGoalGroup>(1)->gameGoals()), (std::vector<int>{2, 1}));
    EXPECT_EQ(idsOf(manager.getData<GachaGroup>(1)->gachas()), (std::vector<int>{2, 1}));
    EXPECT_EQ(idsOf(manager.getData<Coop>(2)->actions()), (std::vector<int>{2, 1}));
}

TEST_F(GameRecordLinking, UpgradesAndWordsReachOnlyOwnersThatCanHoldThem) {
    // The two words go to different owners: word 1 to the quest and word 2 to the NPC.
    EXPECT_EQ(idsOf(manager.getData<House>(13)->upgrades()), std::vector<int>{1});
    EXPECT_EQ(idsOf(manager.getData<Quest>(1)->words()), std::vector<int>{1});
    EXPECT_EQ(idsOf(manager.getData<Npc>(1)->words()), std::vector<int>{2});
}

TEST_F(GameRecordLinking, WishesJoinTheirOwnerByGoodsLevelWithoutNames) {
    auto& wishes = manager.getData<Station>(1)->shoppings();
    ASSERT_EQ(wishes.size(), 3u);
    EXPECT_EQ(wishes.back()->id(), 1);
    EXPECT_LE(wishes[0]->goodsLv(), wishes[1]->goodsLv());
    EXPECT_EQ(wishes[0]->name(), "");
    // A wish without goods falls back to goods level 1 and a coin value of 0.
    auto coinWish = manager.getData<Shopping>(3);
    EXPECT_EQ(coinWish->goods(), nullptr);
    EXPECT_EQ(coinWish->goodsLv(), 1);
    EXPECT_EQ(coinWish->coin(), 0);
    auto breadWish = manager.getData<Shopping>(1);
    EXPECT_EQ(breadWish->coin(), 10);
    EXPECT_EQ(breadWish->dataLvName(), "lv3 bread");
    EXPECT_EQ(breadWish->showingName(), "[3] ");
    // The gap is the player's level less the goods level, plus a fresh draw on each call: 5 - 3 +
    // 0.25 = 2.25, then 5 - 3 + 0.75 = 2.75. Two calls therefore need two scripted draws.
    ScriptedDraws draws({0.25, 0.75});
    breadWish->setMyLv(5);
    EXPECT_DOUBLE_EQ(breadWish->levelGap(), 2.25);
    EXPECT_DOUBLE_EQ(breadWish->levelGap(), 2.75);
}

TEST_F(GameRecordLinking, LevelLookUpsFallToTheNearestLowerLevel) {
    struct Case {
        int asked;
        int found;
    };
    // The fixture has levels 1, 2 and 5. Asking for 4 finds 2, asking for 9 finds 5, and anything
    // below 1 finds level 1.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{4, 2}, Case{5, 5}, Case{9, 5}, Case{0, 1}, Case{-3, 1}}) {
        auto level = manager.getLevel(c.asked);
        ASSERT_NE(level, nullptr) << c.asked;
        EXPECT_EQ(level->lv(), c.found) << c.asked;
    }
    // Checked after the look-ups: the table still lists its levels in ascending order.
    std::vector<int> tableOrder;
    for (const auto& level : manager.getAllDataAs<Level>()) tableOrder.push_back(level->lv());
    EXPECT_EQ(tableOrder, (std::vector<int>{1, 2, 5}));
}

TEST_F(GameRecordLinking, ShopOffersByTypeAndBuiltInFriends) {
    EXPECT_EQ(idsOf(manager.getItemSales(1)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(manager.getItemSales(7).empty());
    const auto& friends = manager.npcFriends();
    ASSERT_EQ(friends.size(), 2u);
    // Comparing addresses shows that repeated calls return the same list object.
    EXPECT_EQ(&friends, &manager.npcFriends());
    for (const auto& npcFriend : friends) {
        // Comparing two conditions tests both directions: the friend with key 8_1 must have its
        // NPC, and any other friend must have none.
        EXPECT_EQ(npcFriend->npc() != nullptr, npcFriend->npcKey() == "8_1") << npcFriend->npcKey();
        EXPECT_FALSE(npcFriend->playerID().has_value());
    }
}

// Uses plain TEST, so no fixture is loaded; the clear() makes sure that no level remains from
// elsewhere.
TEST(LevelLookUp, WithoutLevelOneOrAnyLevelThereIsNone) {
    DataManager::current().clear();
    EXPECT_EQ(DataManager::current().getLevel(3), nullptr);
}

}  // namespace
