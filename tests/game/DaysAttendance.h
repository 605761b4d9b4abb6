#pragma once

// A start of the game with the day's attendance reward due, as the end-to-end runs play it: the
// stored game holds a running cycle whose next reward is due, so the attendance window opens before
// the farm; the day's cell pays that reward once and sets the next time; closing the window lets the
// farm start.
#include "GameSession.h"

#include "log/AttendanceLog.h"
#include "manager/AttendanceManager.h"
#include "ui/attendance/AttendanceGainSymbol.h"
#include "ui/attendance/AttendanceWindow.h"

namespace orvo::test {

// What the day's cell paid.
struct DaysAttendance {
    std::shared_ptr<IDataQty> gain;
    // The player's quantity of the reward before the tap.
    std::int64_t before = 0;
    // The earliest time of the reward after it.
    std::int64_t nextTime = 0;

    std::int64_t coins() const { return gain && gain->key() == Param::COIN_KEY ? gain->qty() : 0; }
};

// The player's stored game gets the cycle "46_1", ending far ahead, with its second reward due.
inline void storeTheDaysAttendanceDue(const std::filesystem::path& dataDir, const std::string& id) {
    LocalStoreManager store("orvo", dataDir);
    nlohmann::json stored = store.data(id);
    stored["attendanceLog"] = {{"k", "46_1"}, {"s", 0}, {"e", 2000000000}, {"n", -1}, {"i", 1}};
    store.data(id, stored);
    store.save();
}

// Waits for the attendance window, which comes before the farm, and taps the day's cell: it pays
// the day's reward and sets the next time. Once paid, the day has no cell to tap any more, or a
// tap on it pays nothing. Then the close button, shown once the day is paid, lets the farm start.
inline void attendTheDay(GameSession& game, DaysAttendance& paid) {
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<AttendanceWindow>(); }, 30));
    EXPECT_FALSE(game.inFreePlay()) << "the farm waits for the attendance";
    Me& me = game.game().localPlayer();
    AttendanceWindow& attendance = *game.top<AttendanceWindow>();
    ASSERT_NE(attendance.dayCell(), nullptr);
    paid.gain = SuperManager::attendanceManager().findNextGain(*me.attendanceLog());
    ASSERT_NE(paid.gain, nullptr);
    paid.before = me.findQty(paid.gain->key());
    game.tap(*attendance.dayCell());
    EXPECT_EQ(me.attendanceLog()->idx(), 2);
    paid.nextTime = me.attendanceLog()->nextTime();
    EXPECT_GT(paid.nextTime, SuperManager::ticker().currentTime());
    EXPECT_EQ(me.findQty(paid.gain->key()), paid.before + paid.gain->qty());
    if (AttendanceGainSymbol* again = attendance.dayCell()) game.tap(*again);
    EXPECT_EQ(me.findQty(paid.gain->key()), paid.before + paid.gain->qty()) << "the day's cell pays once";
    ASSERT_TRUE(attendance.closeBtn()->visible());
    game.tap(*attendance.closeBtn());
    ASSERT_TRUE(game.runUntil([&] { return game.inFreePlay(); }, 30));
}

}  // namespace orvo::test
