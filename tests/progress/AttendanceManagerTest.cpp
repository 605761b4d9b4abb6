// Daily attendance: when a reward is due, new cycles by level and campaign, the claim of a day, and
// the start-up check that goes on at once or after the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ProgressTest.h"
#include "data/Attendance.h"
#include "manager/AttendanceManager.h"
#include "manager/WindowManager.h"
#include "ui/window/Window.h"

namespace orvo::test {
namespace {

constexpr std::int64_t DAY = 86400;

class AttendanceManagerTest : public ProgressTest {
protected:
    static AttendanceManager& attendance() { return SuperManager::attendanceManager(); }
    AttendanceLog& record() { return *me->attendanceLog(); }
    // A running cycle of the summer campaign (seven days, 24 hours apart).
    void startSummer(std::int64_t endFromNow, std::int64_t nextFromNow, std::int64_t idx) {
        record().start("46_1", now() - DAY, now() + endFromNow, now() + nextFromNow, idx);
    }
};

TEST_F(AttendanceManagerTest, ARewardIsDueStrictlyBeforeTheEndAndFromTheNextTimeOn) {
    struct Case {
        const char* name;
        std::int64_t endFromNow, nextFromNow;
        bool due;
    };
    const std::vector<Case> cases{{"running and passed", 100, -1, true},   {"next time is now", 100, 0, true},
                                  {"end is now", 0, -1, false},            {"next time ahead", 100, 5, false},
                                  {"cycle over", -10, -20, false}};
    for (const auto& c : cases) {
        startSummer(c.endFromNow, c.nextFromNow, -1);
        EXPECT_EQ(attendance().isAva(record()), c.due) << c.name;
    }
    // A new player's record is never due.
    restoreFarm();
    EXPECT_FALSE(attendance().isAva(record()));
}

TEST_F(AttendanceManagerTest, TheOldestBegunCampaignIsCurrent) {
    EXPECT_EQ(attendance().findAvaAttendance()->key(), "46_1");
    // Before either campaign's first day there is none, and no cycle starts.
    Ticker::setInitialTime(1700000000);  // 2023-11-14
    EXPECT_EQ(attendance().findAvaAttendance(), nullptr);
    me->setLv(5);
    EXPECT_EQ(attendance().getAvaLog(), nullptr);
    EXPECT_EQ(record().key(), "");
}

TEST_F(AttendanceManagerTest, ANewCycleLastsOneGapPerRewardAndItsFirstRewardIsDueAtOnce) {
    const auto log = attendance().makeNewAttendanceLog();
    ASSERT_EQ(log, me->attendanceLog());
    EXPECT_EQ(log->key(), "46_1");
    EXPECT_EQ(log->startTime(), now());
    EXPECT_EQ(log->endTime() - log->startTime(), 7 * DAY);
    EXPECT_EQ(log->nextTime(), 0);
    EXPECT_EQ(log->idx(), -1);
    EXPECT_TRUE(attendance().isAva(*log));
    EXPECT_EQ(image().at("attendanceLog"), log->toJSON());
}

TEST_F(AttendanceManagerTest, GetAvaLogGivesTheDueRecordAndRenewsOnlyFromLevelFive) {
    struct Case {
        const char* name;
        int lv;
        std::int64_t endFromNow, nextFromNow;
        // "" when none is given; else the campaign of the record given.
        std::string given;
        bool renewed;
    };
    const std::vector<Case> cases{
        {"level 4, due", 4, DAY, -1, "", false},
        {"level 4, over", 4, -1, -2, "", false},
        {"level 5, due", 5, DAY, -1, "46_1", false},
        {"level 5, not yet due", 5, DAY, 60, "", false},
        {"level 5, over", 5, -1, -2, "46_1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFarm();
        me->setLv(c.lv);
        startSummer(c.endFromNow, c.nextFromNow, 2);
        const auto before = record().toJSON();
        const auto log = attendance().getAvaLog();
        EXPECT_EQ(log ? log->key() : "", c.given);
        EXPECT_EQ(record().toJSON() != before, c.renewed);
        if (c.renewed) {
            EXPECT_EQ(record().idx(), -1);
        }
    }
    // A new player of level 5 starts the first cycle.
    restoreFarm();
    me->setLv(5);
    ASSERT_NE(attendance().getAvaLog(), nullptr);
    EXPECT_EQ(record().key(), "46_1");
}

TEST_F(AttendanceManagerTest, TakingDayThreePaysItsRewardAndPutsTheNextOneGapHoursLater) {
    // Rewards go by day number, whatever order the table's rows come in.
    const auto summer = DataManager::current().getDataByKeyAs<Attendance>("46_1");
    std::vector<std::string> days;
    for (const auto& gain : AttendanceManager::gainsInDayOrder(*summer)) days.push_back(gain->key());
    EXPECT_EQ(days, (std::vector<std::string>{"18_2", "70_1", "18_3", "18_2", "18_2", "18_2", "18_3"}));

    startSummer(5 * DAY, -10, 1);
    const auto gain = attendance().attend();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->seq(), 3);
    EXPECT_EQ(me->dia(), 6);
    EXPECT_EQ(record().idx(), 2);
    EXPECT_EQ(record().nextTime(), now() + DAY);
    EXPECT_EQ(image().at("attendanceLog"), record().toJSON());
    EXPECT_EQ(imageEntry("itemLog", "18_3"), 6);

    // Until the next time has come nothing more is paid.
    EXPECT_FALSE(attendance().isAva(record()));
    EXPECT_EQ(attendance().attend(), nullptr);
    advanceGameTime(DAY - 1);
    EXPECT_FALSE(attendance().isAva(record()));
    advanceGameTime(1);
    ASSERT_NE(attendance().attend(), nullptr);
    EXPECT_EQ(me->coin(), 300);
}

TEST_F(AttendanceManagerTest, TheStartUpCheckGoesOnAtOnceWhenNothingIsToBeTaken) {
    struct Case {
        const char* name;
        std::string key;
        std::int64_t nextFromNow, idx;
        const char* warning;
    };
    const std::vector<Case> cases{{"nothing due", "46_1", 60, -1, nullptr},
                                  {"campaign not defined", "46_9", -1, -1, "46_9"},
                                  {"every reward taken", "46_1", -1, 6, "every reward"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        record().start(c.key, now() - DAY, now() + DAY, now() + c.nextFromNow, c.idx);
        int continued = 0;
        attendance().check([&continued] { ++continued; });
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(frame.scheduler.size(), 0u);
        EXPECT_EQ(c.warning != nullptr && warned(c.warning), c.warning != nullptr);
    }
    // Without a function the check simply ends.
    attendance().check({});
}

TEST_F(AttendanceManagerTest, ADueRewardHoldsTheStartUpForTheWindowASecondLater) {
    SuperManager::windowManager().start(frame);
    startSummer(DAY, -1, 1);
    int continued = 0;
    attendance().check([&continued] { ++continued; });
    EXPECT_EQ(continued, 0);
    frame.advance(0.9);
    EXPECT_TRUE(frame.layer->children().empty());
    frame.advance(0.1);
    ASSERT_EQ(frame.layer->children().size(), 2u);  // the backdrop and the window
    auto window = std::dynamic_pointer_cast<Window>(frame.layer->children().back());
    ASSERT_NE(window, nullptr);
    // The start-up goes on only once the window has closed.
    for (int i = 0; i < 10; ++i) frame.advance(0.05);
    EXPECT_EQ(continued, 0);
    window->dispatchCloseEvent();
    for (int i = 0; i < 10; ++i) frame.advance(0.05);
    EXPECT_EQ(continued, 1);
    // The check neither starts a cycle nor takes the reward.
    EXPECT_EQ(record().idx(), 1);
    SuperManager::windowManager().stop();
}

}  // namespace
}  // namespace orvo::test
