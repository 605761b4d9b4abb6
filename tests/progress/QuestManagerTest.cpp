// Quests: which are given and when, goals measured from the counters at the offer, the journal of
// every change, and the steps of a tap (opening, completing, what follows the window).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProgressTest.h"
#include "data/DataQty.h"
#include "data/meta/Quest.h"
#include "log/object/NpcLog.h"
#include "manager/IQuestColumn.h"
#include "manager/QuestManager.h"

namespace orvo::test {
namespace {

class QuestManagerTest : public ProgressTest {
protected:
    static QuestManager& quests() { return SuperManager::questManager(); }

    static std::vector<std::string> keysOf(const std::vector<QuestPtr>& list) {
        std::vector<std::string> keys;
        for (const auto& quest : list) keys.push_back(quest->key());
        return keys;
    }
    static std::vector<std::string> keysOf(const std::vector<QuestLogPtr>& list) {
        std::vector<std::string> keys;
        for (const auto& log : list) keys.push_back(log->key());
        return keys;
    }
    QuestLogPtr active(const std::string& key) { return me->questLogger().findAs<QuestLog>(key); }
    void gather(const std::string& key, int qty) { me->gatherItems({DataQty::make(key, qty)}); }
};

struct ColumnSpy : IQuestColumn {
    void showEnoughQuestTips() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(QuestManagerTest, QuestsAreGivenByLevelPrerequisiteAndStateInLevelThenSeqOrder) {
    struct Case {
        const char* name;
        int lv;
        std::vector<std::string> completed, activeKeys, withdrawn;
        std::vector<std::string> expected;
    };
    // 76_4 (level 0) is never given; 76_2 waits for 76_1; 76_3 needs level 3.
    const std::vector<Case> cases{
        {"level 1", 1, {}, {}, {}, {"76_1", "76_5"}},
        {"level 2", 2, {}, {}, {}, {"76_1", "76_5"}},
        {"exact level of 76_3", 3, {}, {}, {}, {"76_1", "76_5", "76_3"}},
        {"prerequisite completed", 3, {"76_1"}, {}, {}, {"76_2", "76_5", "76_3"}},
        {"prerequisite still active", 3, {}, {"76_1"}, {}, {"76_5", "76_3"}},
        {"completed quests stay away", 3, {"76_1", "76_2", "76_5"}, {}, {}, {"76_3"}},
        {"withdrawn quest", 3, {}, {}, {"76_5"}, {"76_1", "76_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFarm();
        me->setLv(c.lv);
        for (const auto& key : c.completed) me->completeQuestLogger().add(key);
        for (const auto& key : c.activeKeys) {
            me->questLogger().add(QuestLog::make(*DataManager::current().getDataByKeyAs<Quest>(key), now()));
        }
        // The game's loader drops withdrawn rows; a table read in full keeps them with ava 0.
        for (const auto& key : c.withdrawn) DataManager::current().getDataByKeyAs<Quest>(key)->setAva(0);
        EXPECT_EQ(keysOf(quests().findNewQuests()), c.expected);
        for (const auto& key : c.withdrawn) DataManager::current().getDataByKeyAs<Quest>(key)->setAva(1);
    }
}

TEST_F(QuestManagerTest, GivenQuestsShareTheirStartTimeCountFromTheOfferAndAreJournalled) {
    advanceGameTime(42);
    const auto given = quests().addNewQuests();
    ASSERT_EQ(keysOf(given), (std::vector<std::string>{"76_1", "76_5", "76_3"}));
    for (const auto& log : given) {
        EXPECT_EQ(log->startTime(), now()) << log->key();
        EXPECT_EQ(imageEntry("questLog", log->key()), log->toJSON()) << log->key();
    }
    // The farm had gathered 20 rice: the goal counts from there.
    const auto& rice = active("76_1")->questGoalLogs().front();
    EXPECT_EQ(rice->initialQty(), 20);
    EXPECT_EQ(rice->qty(), 20);
    EXPECT_FALSE(active("76_1")->isEnough());
    // A quest without goals is enough from the offer on.
    EXPECT_TRUE(active("76_5")->isEnough());
    // Given quests are not given again.
    EXPECT_TRUE(quests().addNewQuests().empty());
}

// Only a record whose measure changed is added again (and so journalled); the column is told every time.
TEST_F(QuestManagerTest, MeasuringReaddsEveryRecordItChangedAndTellsTheColumn) {
    quests().addNewQuests();
    auto finished = active("76_3");
    finished->makeComplete();
    std::vector<std::string> readded;
    me->questLogger().addEventListener(KeyLogger::ADD, [&readded](platform::Event& event) {
        readded.push_back((*event.dataAs<LogPtr>())->key());
    });
    auto column = std::make_shared<ColumnSpy>();
    quests().setQuestColumn(column);

    gather("70_1", 4);
    quests().updaetAllQuestLogs();
    EXPECT_FALSE(active("76_1")->isEnough());
    gather("70_1", 1);
    quests().updaetAllQuestLogs();
    EXPECT_TRUE(active("76_1")->isEnough());

    EXPECT_EQ(readded, (std::vector<std::string>{"76_1", "76_1"})) << "76_5 has no goal to change";
    EXPECT_EQ(column->refreshes, 2);
    quests().updaetAllQuestLogs();
    EXPECT_EQ(readded.size(), 2u) << "nothing changed since";
    EXPECT_EQ(column->refreshes, 3);
    EXPECT_EQ(imageEntry("questLog", "76_1").at("q").at(0),
              (nlohmann::json{{"k", "49_1"}, {"i", 20}, {"q", 25}, {"c", 1}}));

    // A reached goal stays reached; a column that is gone is not told.
    column.reset();
    quests().updaetAllQuestLogs();
    EXPECT_TRUE(active("76_1")->isEnough());
}

TEST_F(QuestManagerTest, TheFirstTapOpensAQuestOnceAndRecordsIt) {
    quests().addNewQuests();
    const auto log = active("76_1");
    EXPECT_TRUE(quests().openQuestLog(log));
    EXPECT_EQ(imageEntry("questLog", "76_1").at("o"), 1);
    EXPECT_FALSE(quests().openQuestLog(log));
}

TEST_F(QuestManagerTest, AnEnoughQuestCompletesWithItsRewardsAndFavourAndGivesItsFollowUpAfterItsWindow) {
    quests().addNewQuests();
    const auto log = active("76_1");
    // Not enough yet: a tap only opens the window.
    EXPECT_FALSE(quests().completeQuestLogIfEnough(log));
    EXPECT_FALSE(quests().afterQuestWindowClose(log));
    EXPECT_EQ(me->coin(), 100);
    EXPECT_TRUE(active("76_1"));

    gather("70_1", 5);
    quests().updaetAllQuestLogs();
    std::vector<std::string> completedQuests;
    frame.root->addEventListener(QuestManager::QUEST_COMPLETE, [&completedQuests](platform::Event& event) {
        completedQuests.push_back((*event.dataAs<QuestPtr>())->key());
    });

    ASSERT_TRUE(quests().completeQuestLogIfEnough(log));
    EXPECT_EQ(me->coin(), 150);
    EXPECT_EQ(me->xp(), 10);
    EXPECT_EQ(me->npcLogger().findAs<NpcLog>("8_2")->favor(), 15);
    EXPECT_FALSE(active("76_1"));
    EXPECT_TRUE(me->completeQuestLogger().hasLog("76_1"));
    // The journal holds the rewards together with the move to the completed set.
    EXPECT_TRUE(imageEntry("questLog", "76_1").is_null());
    EXPECT_EQ(imageEntry("completeQuestLog", "76_1"), 1);
    EXPECT_EQ(imageEntry("itemLog", "18_2"), 150);
    EXPECT_EQ(imageEntry("npcLog", "8_2").at("f"), 15);
    // A second tap on the same record pays nothing.
    EXPECT_FALSE(quests().completeQuestLogIfEnough(log));
    EXPECT_EQ(me->coin(), 150);
    EXPECT_TRUE(completedQuests.empty());

    advanceGameTime(5);
    EXPECT_TRUE(quests().afterQuestWindowClose(log));
    EXPECT_EQ(completedQuests, std::vector<std::string>{"76_1"});
    ASSERT_TRUE(active("76_2"));
    EXPECT_EQ(active("76_2")->startTime(), now());
}

TEST_F(QuestManagerTest, OnlyTheActiveRecordOfAQuestCompletes) {
    quests().addNewQuests();
    const auto copy = QuestLog::create("76_5", active("76_5")->toJSON());
    EXPECT_FALSE(quests().completeQuestLogIfEnough(copy));
    EXPECT_FALSE(me->completeQuestLogger().hasLog("76_5"));
}

TEST_F(QuestManagerTest, TheColumnListsTheNewestFirstAndQuestsGivenTogetherInListOrder) {
    quests().addNewQuests();
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        EXPECT_EQ(keysOf(quests().findQuestLogsInColumnOrder()), (std::vector<std::string>{"76_1", "76_5", "76_3"}));
    }
    advanceGameTime(10);
    // Completing 76_5 (no goals) gives nothing new; completing 76_1 gives 76_2, which goes on top.
    quests().completeQuestLogIfEnough(active("76_5"));
    gather("70_1", 5);
    quests().updaetAllQuestLogs();
    const auto first = active("76_1");
    quests().completeQuestLogIfEnough(first);
    quests().afterQuestWindowClose(first);
    EXPECT_EQ(keysOf(quests().findQuestLogsInColumnOrder()), (std::vector<std::string>{"76_2", "76_3"}));
}

}  // namespace
}  // namespace orvo::test
