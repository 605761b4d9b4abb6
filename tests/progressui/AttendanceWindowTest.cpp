// The daily attendance window: the start-up check that opens it, the day's cell that pays once,
// the campaign the record names, the countdown, the pulse, and the windows without a day to take.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ProgressScreenTest.h"
#include "log/AttendanceLog.h"
#include "manager/AttendanceManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/attendance/AttendanceGainSymbol.h"
#include "ui/attendance/AttendanceWindow.h"

namespace orvo::test {
namespace {

constexpr std::int64_t DAY = 86400;
constexpr double SHOW_SECONDS = 0.5;

class AttendanceWindowTest : public ProgressScreenTest {
protected:
    AttendanceLog& record() { return *player().attendanceLog(); }
    // A cycle of the record's campaign that began two days ago and runs five more.
    void startCycle(const std::string& key, std::int64_t idx, std::int64_t nextFromNow = -1) {
        record().start(key, now() - 2 * DAY, now() + 5 * DAY, now() + nextFromNow, idx);
    }
    std::shared_ptr<AttendanceWindow> openForRecord() {
        SuperManager::windowManager().openAttendanceWindow(player().attendanceLog(), [this] { ++continued; });
        advance(SHOW_SECONDS);
        return openWindowOf<AttendanceWindow>();
    }
    static AttendanceGainSymbol& cellAt(const AttendanceWindow& window, std::size_t i) {
        return dynamic_cast<AttendanceGainSymbol&>(*window.gridContainer()->symbols().at(i));
    }

    int continued = 0;
};

TEST_F(AttendanceWindowTest, TheStartUpWaitsForTheWindowOnlyWhenARewardIsDue) {
    struct Case {
        const char* name;
        std::int64_t nextFromNow;
        bool opens;
    };
    for (const Case& c : {Case{"due", -1, true}, Case{"next time ahead", 60, false}}) {
        SCOPED_TRACE(c.name);
        continued = 0;
        startCycle("46_1", 1, c.nextFromNow);
        SuperManager::attendanceManager().check([this] { ++continued; });
        EXPECT_EQ(continued, c.opens ? 0 : 1);
        advance(AttendanceManager::OPEN_DELAY_SECONDS + SHOW_SECONDS);
        const auto window = openWindowOf<AttendanceWindow>();
        ASSERT_EQ(window != nullptr, c.opens);
        if (!window) continue;
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(window->pw(), 1120);
        EXPECT_EQ(window->ph(), 560);
        window->dispatchCloseEvent();
        advance(SHOW_SECONDS);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(openWindowOf<AttendanceWindow>(), nullptr);
    }
}

TEST_F(AttendanceWindowTest, TheThirdDayOfSevenPaysOnceAndShowsTheCloseButton) {
    startCycle("46_1", 1);
    const auto window = openForRecord();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->gridContainer()->symbols().size(), 7u);
    EXPECT_TRUE(cellAt(*window, 0).isDone());
    EXPECT_TRUE(cellAt(*window, 1).isDone());
    EXPECT_NE(cellAt(*window, 1).doneMark(), nullptr);
    EXPECT_FALSE(cellAt(*window, 2).isDone());
    EXPECT_EQ(window->dayCell(), &cellAt(*window, 2));
    EXPECT_EQ(cellAt(*window, 2).dayTF()->text(), "3");
    EXPECT_EQ(cellAt(*window, 2).tf()->text(), "1");
    EXPECT_FALSE(window->closeBtn()->visible());

    int attended = 0;
    window->addEventListener(AttendanceWindow::ATTEND, [&attended](platform::Event&) { ++attended; });
    // A tap on a day already taken, or on one still to come, does nothing.
    tapOn(cellAt(*window, 1));
    tapOn(cellAt(*window, 3));
    EXPECT_EQ(attended, 0);

    const std::int64_t diaBefore = player().dia();
    const int refreshesBefore = hud.refreshes;
    tapOn(cellAt(*window, 2));
    EXPECT_EQ(attended, 1);
    EXPECT_EQ(record().idx(), 2);
    EXPECT_EQ(record().nextTime(), now() + 24 * 3600);
    EXPECT_EQ(player().dia(), diaBefore + 1);
    EXPECT_EQ(imageEntry("attendanceLog", "i"), 2);
    EXPECT_TRUE(cellAt(*window, 2).isDone());
    EXPECT_EQ(window->dayCell(), nullptr);
    EXPECT_TRUE(window->closeBtn()->visible());
    // The reward flies; the gauges follow only when it lands.
    EXPECT_EQ(flyingRewards().size(), 1u);
    EXPECT_EQ(hud.refreshes, refreshesBefore);
    advance(0.6);
    EXPECT_EQ(hud.refreshes, refreshesBefore + 1);

    tapOn(cellAt(*window, 2));
    EXPECT_EQ(attended, 1);
    EXPECT_EQ(player().dia(), diaBefore + 1);
    EXPECT_FALSE(SuperManager::attendanceManager().isAva(record()));

    tapOn(*window->closeBtn());
    advance(SHOW_SECONDS);
    EXPECT_EQ(continued, 1);
}

TEST_F(AttendanceWindowTest, ADayTappedAfterTheCycleEndedWhileTheWindowStoodOpenPaysNothing) {
    startCycle("46_1", 1);
    const auto window = openForRecord();
    ASSERT_NE(window, nullptr);
    gameClock->advance(6 * DAY * 1000);
    const auto dia = player().dia();
    tapOn(cellAt(*window, 2));
    EXPECT_EQ(player().dia(), dia);
    EXPECT_EQ(record().idx(), 1);
    EXPECT_TRUE(flyingRewards().empty());
    EXPECT_TRUE(warned("no longer due"));
    EXPECT_TRUE(window->closeBtn()->visible());
}

TEST_F(AttendanceWindowTest, TheCellsAreThoseOfTheCampaignTheRecordNames) {
    // Two campaigns have begun; the record's own one is shown, day one first.
    startCycle("46_2", -1);
    const auto window = openForRecord();
    ASSERT_NE(window, nullptr);
    const auto& cells = window->gridContainer()->symbols();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(window->dayCell(), &cellAt(*window, 0));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cellAt(*window, i).dayTF()->text(), std::to_string(i + 1));
        EXPECT_EQ(cellAt(*window, i).tf()->text(), std::to_string(10 * (i + 1)));
        EXPECT_EQ(cells[i]->x(), double(i) * (AttendanceWindow::SYMBOL_WIDTH + AttendanceWindow::GRID_GAP));
    }
    tapOn(cellAt(*window, 0));
    EXPECT_EQ(record().idx(), 0);
    EXPECT_EQ(record().nextTime(), now() + 12 * 3600);
}

TEST_F(AttendanceWindowTest, AWindowWithoutADayToTakeShowsItsCloseButtonAtOnce) {
    struct Case {
        const char* name;
        std::string key;
        std::int64_t idx;
        std::int64_t nextFromNow;
        std::size_t cells;
    };
    // A window opened while the next reward is not yet due still shows the campaign's days, those
    // taken marked, and none of them answers a tap.
    for (const Case& c : {Case{"every reward taken", "46_1", 6, -1, 7}, Case{"campaign unknown", "46_9", -1, -1, 0},
                          Case{"next reward not yet due", "46_1", 2, 60, 7}}) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        continued = 0;
        startCycle(c.key, c.idx, c.nextFromNow);
        const auto window = openForRecord();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->gridContainer()->symbols().size(), c.cells);
        for (std::size_t i = 0; i < c.cells; ++i)
            EXPECT_EQ(cellAt(*window, i).isDone(), std::int64_t(i) <= c.idx) << "day " << i + 1;
        EXPECT_EQ(window->dayCell(), nullptr);
        EXPECT_TRUE(window->closeBtn()->visible());
        EXPECT_TRUE(warned("without a reward to take"));
        tapOn(*window->closeBtn());
        advance(SHOW_SECONDS);
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(AttendanceWindowTest, TheCountdownRunsToSevenDaysAfterTheStartAndTheDaysCellPulses) {
    startCycle("46_1", 1);
    const auto window = openForRecord();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->countdownTF()->text(), "5일");
    const auto& icon = cellAt(*window, 2).iconImg();
    heartbeat();
    advance(0.1);
    EXPECT_NEAR(icon->scaleX(), 1.1, 0.02);
    advance(0.2);
    EXPECT_NEAR(icon->scaleX(), 1.0, 1e-9);
    // Past the seven days the countdown stops at zero: it never shows a time below it.
    gameClock->advance((5 * DAY + 9) * 1000);
    SuperManager::ticker().tick();
    EXPECT_EQ(window->countdownTF()->text(), "0초");
    // Once the window has gone it is ticked no more.
    window->dispatchCloseEvent();
    advance(SHOW_SECONDS);
    EXPECT_FALSE(SuperManager::ticker().contains(window.get()));
}

TEST_F(AttendanceWindowTest, TheTakenDaysShowTheStampOverAGreyIconOnTheDrawnScreen) {
    startCycle("46_1", 1);
    const auto window = openForRecord();
    ASSERT_NE(window, nullptr);
    // The stamp is the generated orange check; a grey icon has no colour at all.
    const auto isStampOrange = [](std::uint32_t rgb) { return rgb == 0xFF9800; };
    const auto stampsOn = [&](const platform::BitmapData& shot, std::size_t i) {
        return countPixels(shot, boundsOn(cellAt(*window, i), *frame.stage), isStampOrange);
    };
    const auto before = screenshot("attendance");
    EXPECT_GT(stampsOn(before, 0), 100);
    EXPECT_GT(stampsOn(before, 1), 100);
    EXPECT_EQ(stampsOn(before, 2), 0);
    // The title ribbon rides over the back's top edge.
    const auto isRibbonRed = [](std::uint32_t rgb) { return (rgb >> 16) > 0xC0 && (rgb & 0xFF) < 0x80; };
    EXPECT_GT(countPixels(before, {window->x() + 480, window->y() + 4, 160, 40}, isRibbonRed), 500);
    tapOn(cellAt(*window, 2));
    advance(1);
    EXPECT_GT(stampsOn(screenshot("attendance-taken"), 2), 100);
}

}  // namespace
}  // namespace orvo::test
