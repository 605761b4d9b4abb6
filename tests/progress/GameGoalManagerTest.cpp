// Achievements: what a step counts, which groups are open, badges per kind, and claims that pay a
// step and move the group on, journalled in the same step.
#include <memory>
#include <string>
#include <vector>

#include "ProgressTest.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "manager/GameGoalManager.h"

namespace orvo::test {
namespace {

// Achievement steps are counted, listed, badged and claimed here against the farm that the base
// fixture sets up. Step counts follow the player's counters and level at once, while the list of
// open groups and the badge counts are kept results that change with a rebuild, a recount or a
// claim. A claim pays the current step if it is met, then either records the next step or, after
// the last one, marks the group complete and removes its record. Tests that change a counter
// directly must therefore refresh the kept results before checking them.
class GameGoalManagerTest : public ProgressTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the manager works on its player and definitions; the
        // recount comes last because badges are counted over the open groups.
        ProgressTest::SetUp();
        goals().start();
        goals().updateBadgeCount();
    }

    static GameGoalManager& goals() { return SuperManager::gameGoalManager(); }
    static std::shared_ptr<GameGoalGroup> group(const std::string& key) {
        return DataManager::current().getDataByKeyAs<GameGoalGroup>(key);
    }
    // Builds a step straight from JSON, so a test can try any log type and target without a row in
    // the tables. cID and mID together form the target's key: 70 and 1 mean "70_1".
    static std::shared_ptr<GameGoal> step(unsigned logType, int cID, int mID, int qty) {
        return GameGoal::create({{"id", "90"}, {"logType", logType}, {"cID", cID}, {"mID", mID}, {"qty", qty}});
    }
    static std::vector<std::string> keysOf(const std::vector<GameGoalGroupPtr>& groups) {
        std::vector<std::string> keys;
        for (const auto& g : groups) keys.push_back(g->key());
        return keys;
    }
    // Gives empty text when the group has no current step, as for 48_7, so callers can compare
    // keys without a null check.
    std::string currentStepOf(const std::string& groupKey) {
        const auto current = goals().getCurrentGameGoal(*group(groupKey));
        return current ? current->key() : "";
    }
};

TEST_F(GameGoalManagerTest, AStepCountsThePlayersCounterOfItsLogType) {
    // The farm: 20 rice gathered, 4 sold, 2 mills, 11 stall, 7 truck and 2 station orders, level 3.
    struct Case {
        const char* name;
        unsigned logType;
        int cID, mID;
        std::int64_t expected;
    };
    // The last three cases give 0 for different reasons: the log type is not counted although 70_1
    // has 20 gathered, the target 70_77 is not defined, and 70_2 is defined but has no count.
    // Every step asks for a quantity of 1, so the 20 also shows that the count is not capped at
    // what the step needs.
    const std::vector<Case> cases{
        {"gathered", 1, 70, 1, 20},      {"owned blocks", 2, 6, 4, 2},     {"sold", 3, 70, 1, 4},
        {"stall orders", 103, 0, 0, 11}, {"truck orders", 104, 0, 0, 7},  {"station orders", 106, 0, 0, 2},
        {"level", 107, 0, 0, 3},         {"other type", 99, 70, 1, 0},     {"undefined target", 1, 70, 77, 0},
        {"nothing gathered", 1, 70, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(goals().calcLogQty(*step(c.logType, c.cID, c.mID, 1)), c.expected) << c.name;
}

TEST_F(GameGoalManagerTest, AStepIsMetOnceItsCountReachesItsQuantity) {
    struct Case {
        int lv;
        unsigned logType;
        int qty;
        bool met;
    };
    // Type 99 counts as 0, so the comparison alone decides: 0 meets 0 and -1 but not 1. For
    // levels, 9 misses 10 while 10 and 11 meet it.
    const std::vector<Case> cases{{9, 107, 10, false}, {10, 107, 10, true}, {11, 107, 10, true},
                                  {3, 99, 0, true},    {3, 99, 1, false},   {3, 99, -1, true}};
    for (const auto& c : cases) {
        me->setLv(c.lv);
        EXPECT_EQ(goals().isGameGoalEnough(*step(c.logType, 0, 0, c.qty)), c.met)
            << "level " << c.lv << ", type " << c.logType << ", qty " << c.qty;
    }
}

TEST_F(GameGoalManagerTest, OpenGroupsAreWithinTheLevelNotCompletedAndHaveAKnownStep) {
    EXPECT_EQ(keysOf(goals().gameGoalGroups()), (std::vector<std::string>{"48_1", "48_2", "48_3", "48_5", "48_6"}));
    EXPECT_TRUE(warned("48_7"));
    EXPECT_EQ(currentStepOf("48_1"), "47_1");
    EXPECT_EQ(currentStepOf("48_7"), "");

    // A level-up alone opens nothing; the next rebuild does.
    me->setLv(5);
    goals().levelUp();
    EXPECT_EQ(goals().gameGoalGroups().size(), 5u);
    goals().resetGameGoalGroups();
    EXPECT_EQ(keysOf(goals().gameGoalGroups()),
              (std::vector<std::string>{"48_1", "48_2", "48_3", "48_4", "48_5", "48_6"}));
}

TEST_F(GameGoalManagerTest, TabsListTheirKindInSeqOrder) {
    struct Case {
        int kind;
        std::vector<std::string> rows;
    };
    // Here 48_2 comes before 48_1, unlike in the open list, because rows are sorted by seq. A kind
    // without open groups gives an empty list.
    const std::vector<Case> cases{{GameGoalManager::ALL_KINDS, {"48_2", "48_1", "48_3", "48_5", "48_6"}},
                                  {GameGoalGroup::FRUIT_GAIN, {"48_2"}},
                                  {GameGoalGroup::TOTAL_SALE, {"48_3"}},
                                  {GameGoalGroup::TOTAL_ORDER, {}}};
    for (const auto& c : cases) EXPECT_EQ(keysOf(goals().findGameGoalGroupsOfKind(c.kind)), c.rows) << c.kind;
}

TEST_F(GameGoalManagerTest, BadgesCountTheOpenGroupsWhoseStepIsMetPerTabKind) {
    // Met at level 3: 48_1 (level 3), 48_2 (20 rice) and 48_5, whose kind has no tab.
    struct Case {
        int kind;
        int count;
    };
    // The total is 2 although three groups are met: it sums the tabs' counts, 1 for level and 1
    // for fruit gain, and leaves 48_5 out.
    const std::vector<Case> cases{{GameGoalManager::ALL_KINDS, 2}, {GameGoalGroup::LEVEL, 1},
                                  {GameGoalGroup::FRUIT_GAIN, 1},  {GameGoalGroup::TOTAL_SALE, 0},
                                  {GameGoalGroup::TOTAL_BLOCK, 0}, {7, 0}};
    for (const auto& c : cases) EXPECT_EQ(goals().getBadgeCount(c.kind), c.count) << c.kind;

    // Counts change only with a recount.
    me->saleLogger().addDataQty("70_1", 1);
    EXPECT_EQ(goals().getBadgeCount(GameGoalGroup::TOTAL_SALE), 0);
    // The extra sale took rice sold from 4 to 5, which meets the current step of 48_3, so its kind
    // goes from 0 to 1 and the total from 2 to 3.
    goals().updateBadgeCount();
    EXPECT_EQ(goals().getBadgeCount(GameGoalGroup::TOTAL_SALE), 1);
    EXPECT_EQ(goals().getBadgeCount(GameGoalManager::ALL_KINDS), 3);
}

TEST_F(GameGoalManagerTest, ClaimingASingleStepCompletesTheGroupWithoutARecord) {
    ASSERT_TRUE(goals().claim(*group("48_2")));
    EXPECT_EQ(me->dia(), 7);
    EXPECT_TRUE(goals().isGameGoalGroupComplete(*group("48_2")));
    EXPECT_FALSE(me->gameGoalGroupLogger().find("48_2"));
    EXPECT_EQ(imageEntry("completeGameGoalGroupLog", "48_2"), 1);
    // A null entry means the saved image has no progress record; completion is kept under its own
    // name, so a finished group needs none.
    EXPECT_TRUE(imageEntry("gameGoalGroupLog", "48_2").is_null());
    EXPECT_EQ(imageEntry("itemLog", "18_3"), 7);
    // The claim rebuilt the list and the badges; a completed group pays no more.
    EXPECT_EQ(keysOf(goals().findGameGoalGroupsOfKind(GameGoalGroup::FRUIT_GAIN)), std::vector<std::string>{});
    EXPECT_EQ(goals().getBadgeCount(GameGoalGroup::FRUIT_GAIN), 0);
    EXPECT_FALSE(goals().claim(*group("48_2")));
    EXPECT_EQ(me->dia(), 7);
}

TEST_F(GameGoalManagerTest, ClaimingAMiddleStepRecordsTheNextAndTheLastRemovesTheRecord) {
    ASSERT_TRUE(goals().claim(*group("48_1")));
    EXPECT_EQ(me->coin(), 120);
    EXPECT_EQ(currentStepOf("48_1"), "47_2");
    // The record names the step to do next, not the one just paid.
    EXPECT_EQ(imageEntry("gameGoalGroupLog", "48_1"), (nlohmann::json{{"g", "47_2"}, {"r", 0}}));
    EXPECT_EQ(imageEntry("itemLog", "18_2"), 120);
    // The next step needs level 10 and the player is at 3, so the claim's own recount takes the
    // badge away.
    EXPECT_EQ(goals().getBadgeCount(GameGoalGroup::LEVEL), 0);
    // Level 10 is not reached: nothing is paid.
    EXPECT_FALSE(goals().claim(*group("48_1")));
    EXPECT_EQ(me->dia(), 5);

    me->setLv(10);
    // No rebuild follows the level change, so this claim works only because the step is checked
    // against the player's present level.
    ASSERT_TRUE(goals().claim(*group("48_1")));
    EXPECT_EQ(me->dia(), 6);
    EXPECT_FALSE(me->gameGoalGroupLogger().find("48_1"));
    EXPECT_TRUE(imageEntry("gameGoalGroupLog", "48_1").is_null());
    EXPECT_EQ(imageEntry("completeGameGoalGroupLog", "48_1"), 1);
}

TEST_F(GameGoalManagerTest, AClaimThatLeadsToAMetStepCanBeFollowedAtOnce) {
    me->saleLogger().addDataQty("70_1", 21);
    goals().resetGameGoalGroups();
    // Sales now stand at 4 + 21 = 25, enough for all three steps, yet each claim pays one step and
    // stops. The first leads to 47_5, the second to 47_6, and the third, after the loop, pays 47_6
    // and completes the group.
    for (const char* next : {"47_5", "47_6"}) {
        ASSERT_TRUE(goals().claim(*group("48_3")));
        EXPECT_EQ(currentStepOf("48_3"), next);
        EXPECT_TRUE(goals().isGameGoalGroupEnough(*group("48_3")));
        EXPECT_EQ(imageEntry("gameGoalGroupLog", "48_3").at("g"), next);
    }
    ASSERT_TRUE(goals().claim(*group("48_3")));
    EXPECT_EQ(me->coin(), 115);
    EXPECT_EQ(me->dia(), 8);
    EXPECT_TRUE(goals().isGameGoalGroupComplete(*group("48_3")));
    EXPECT_TRUE(imageEntry("gameGoalGroupLog", "48_3").is_null());
}

}  // namespace
}  // namespace orvo::test
