// The records read the player of the run: a Me counts as that player from the moment it is made
// until it goes, the one made last answering while several live.
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "log/Me.h"
#include "log/object/QuestLog.h"
#include "log/object/StationLog.h"
#include "test_player_records_fixture.h"

namespace orvo::records_test {
namespace {

using RegisteredPlayerTest = RecordsTest;

TEST_F(RegisteredPlayerTest, StationBoardsOpenAtTheLevelOfTheMe) {
    Me me("p1");
    me.setLv(5);
    script({0.9, 0.0, 0.5, 0.9});
    auto station = std::make_shared<StationLog>("16_725", 0, 14400);
    station->makeOrders(StationLog::ORDER_RATIO);
    ASSERT_EQ(station->orders().size(), 6u);
    EXPECT_EQ(station->orders().back()->cost()->key(), "70_3") << "melon is wished from level 5";
}

TEST_F(RegisteredPlayerTest, QuestGoalsCountWhatTheMeGathers) {
    Me me("p1");
    me.gatherItems({DataQty::make("70_1", 20)});
    const auto log = QuestLog::make(*DataManager::current().getDataByKeyAs<Quest>("76_1"), now());
    const auto rice = log->findByQuestGoal(*DataManager::current().getDataByKeyAs<QuestGoal>("49_1"));
    ASSERT_NE(rice, nullptr);
    EXPECT_EQ(rice->initialQty(), 20);

    me.gatherItems({DataQty::make("70_1", 5)});
    log->update();
    EXPECT_TRUE(rice->isComplete());
}

TEST_F(RegisteredPlayerTest, TheTestPlayerAnswersAgainOnceTheMeIsGone) {
    player.level = 7;
    {
        Me me("p1");
        me.setLv(12);
        EXPECT_EQ(PlayerProgress::current().lv(), 12);
    }
    EXPECT_EQ(PlayerProgress::current().lv(), 7);
}

}  // namespace
}  // namespace orvo::records_test
