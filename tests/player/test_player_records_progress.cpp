// Quest progress: goals count from the counters' values at the offer, reached goals stay fixed,
// and goals whose definition or target is gone neither count nor (when gone) hold the quest back.
#include "data/DataManager.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "log/object/QuestLog.h"
#include "test_player_records_fixture.h"

namespace orvo::records_test {
namespace {

// Tests set counters on the fixture's player, offer a quest, then move the counters and update the
// log to see which goals are reached. A log takes its goals' start values when it is made and
// offer() updates it once, so a goal can be complete before a test changes anything. The test of
// vanished definitions loads a saved log instead and reads its goal by position, since goalOf()
// needs the definition.
class QuestProgressTest : public RecordsTest {
protected:
    QuestLogPtr offer(const std::string& questKey) {
        auto quest = DataManager::current().getDataByKeyAs<Quest>(questKey);
        EXPECT_NE(quest, nullptr) << questKey;
        auto log = QuestLog::make(*quest, now());
        log->update();
        return log;
    }
    QuestGoalLogPtr goalOf(const QuestLog& log, const std::string& goalKey) {
        auto goal = DataManager::current().getDataByKeyAs<QuestGoal>(goalKey);
        EXPECT_NE(goal, nullptr) << goalKey;
        return log.findByQuestGoal(*goal);
    }
};

TEST_F(QuestProgressTest, AQuestWithoutGoalsIsEnoughAtOnce) {
    const auto log = offer("76_2");
    EXPECT_TRUE(log->questGoalLogs().empty());
    EXPECT_TRUE(log->isEnough());
    EXPECT_EQ(log->startTime(), now());
    EXPECT_FALSE(log->isOpened());
    log->open();
    log->makeComplete();
    // Both flags are written as the number 1; nlohmann::json does not hold true equal to 1, so a
    // boolean would fail here.
    EXPECT_EQ(log->toJSON().at("o"), 1);
    EXPECT_EQ(log->toJSON().at("c"), 1);
}

TEST_F(QuestProgressTest, GoalsCountOnlyWhatHappensAfterTheOffer) {
    player.gathered["70_1"] = 20;
    player.presets = {"16_725"};
    const auto log = offer("76_1");
    const auto rice = goalOf(*log, "49_1");
    const auto station = goalOf(*log, "49_2");
    ASSERT_NE(rice, nullptr);
    ASSERT_NE(station, nullptr);
    // An opened preset is reached by the update that follows the offer.
    EXPECT_TRUE(station->isComplete());
    // The preset was open before the offer, yet the start value is 0, so what the player already
    // has counts as progress for this goal.
    EXPECT_EQ(station->initialQty(), 0);
    struct Step {
        std::int64_t gathered;
        bool complete;
    };
    // Counting starts at 20, so the goal needs a gain of 5: 24 gives 4 and stays open, 25 gives 5
    // and completes it.
    for (const Step s : {Step{20, false}, Step{24, false}, Step{25, true}}) {
        player.gathered["70_1"] = s.gathered;
        log->update();
        EXPECT_EQ(rice->isComplete(), s.complete) << s.gathered;
        EXPECT_EQ(rice->qty() - rice->initialQty(), s.gathered - 20);
    }
    EXPECT_TRUE(log->isEnough());
}

TEST_F(QuestProgressTest, AReachedGoalNeverChangesAndAFallingCounterShowsLess) {
    player.friends = 3;
    player.placed["6_4"] = 2;
    const auto log = offer("76_3");
    const auto friends = goalOf(*log, "49_4");
    const auto mill = goalOf(*log, "49_3");
    // Blocks placed before the quest count for a goal of another kind on a block.
    EXPECT_EQ(mill->initialQty(), 0);
    EXPECT_TRUE(mill->isComplete());

    struct Step {
        std::int64_t friends;
        std::int64_t progress;
        bool complete;
    };
    // The steps share one log, so their order matters. From a start of 3, one friend gives 1 - 3 =
    // -2, as a loss is not cut off at 0; five give 2 and reach the goal; the drop to 0 friends
    // then leaves the stored 2 untouched.
    for (const Step s : {Step{1, -2, false}, Step{5, 2, true}, Step{0, 2, true}}) {
        player.friends = s.friends;
        log->update();
        EXPECT_EQ(friends->qty() - friends->initialQty(), s.progress) << s.friends;
        EXPECT_EQ(friends->isComplete(), s.complete) << s.friends;
    }
}

TEST_F(QuestProgressTest, AGoalWithoutTargetHoldsItsQuestBackForGood) {
    player.gathered["70_99"] = 100;
    player.friends = 10;
    player.placed["6_4"] = 1;
    const auto log = offer("76_3");
    const auto lost = goalOf(*log, "49_5");
    EXPECT_EQ(lost->initialQty(), 0);
    EXPECT_EQ(lost->qty(), 0);
    log->update();
    EXPECT_FALSE(lost->isComplete());
    EXPECT_FALSE(log->isEnough());
}

TEST_F(QuestProgressTest, GoalsGoneFromTheDefinitionsDoNotHoldTheQuestBack) {
    const nlohmann::json saved = {{"q", {{{"k", "49_404"}, {"i", 0}, {"q", 0}, {"c", 0}},
                                         {{"k", "49_1"}, {"i", 0}, {"q", 5}, {"c", 1}}}}};
    const auto log = QuestLog::create("76_1", saved);
    log->update();
    EXPECT_EQ(log->questGoalLogs()[0]->qty(), 0);
    // Goal 49_404 is saved with c at 0, but the one goal still defined has c at 1, so the quest is
    // enough.
    EXPECT_TRUE(log->isEnough());

    const auto open = QuestLog::create("76_1", {{"q", {{{"k", "49_1"}, {"i", 0}, {"q", 1}, {"c", 0}}}}});
    EXPECT_FALSE(open->isEnough());
}

}  // namespace
}  // namespace orvo::records_test
