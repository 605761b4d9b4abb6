#pragma once

#include <functional>
#include <memory>

#include "data/IDataQty.h"
#include "log/AttendanceLog.h"

namespace orvo {

class Attendance;

// The rules of daily attendance. A campaign gives one reward per check-in; the player's record holds
// the running cycle: a reward is due while the cycle's end lies ahead and the next check-in time has
// passed. The manager keeps nothing itself: everything it reads and writes is the player's record.
class AttendanceManager {
public:
    using CompFunc = std::function<void()>;

    // Below this level no new cycle begins (getAvaLog).
    static constexpr int MIN_LV = 5;
    // The start-up's check lets the farm settle this long before the window comes up.
    static constexpr double OPEN_DELAY_SECONDS = 1.0;

    // Start-up: when a reward of the player's cycle is due, opens the attendance window a second
    // later with compFunc as what runs after it has closed; otherwise compFunc runs at once. A record
    // that names no known campaign, or whose rewards are all taken, opens nothing (and says so in the
    // log), so start-up never waits behind a window without a day to take. No level gate, no new cycle.
    void check(CompFunc compFunc);
    // Both tests are strict: a next time or an end time equal to the present second is not due.
    bool isAva(const AttendanceLog& log) const;
    // The player's record when a reward is due, after starting a new cycle when the old one is over;
    // null below MIN_LV, while the next reward is not yet due, or when no campaign has begun.
    AttendanceLogPtr getAvaLog();
    // Starts a new cycle on the current campaign, its first reward due at once, and journals the
    // player's small records; null (the record left as it was) when no campaign has begun.
    AttendanceLogPtr makeNewAttendanceLog();
    // Of the campaigns whose first day has begun, the one that began first; null when none has.
    std::shared_ptr<Attendance> findAvaAttendance() const;

    // The campaign's rewards in day order (ascending seq); day i + 1 pays the reward at index i.
    static DataQtyList gainsInDayOrder(Attendance& attendance);
    // The reward the record's next check-in pays; null when the record names no known campaign or
    // every reward is taken.
    std::shared_ptr<IDataQty> findNextGain(const AttendanceLog& log) const;
    // Takes the due reward of the player's record: the record moves to that day, the next reward
    // falls gapHour hours from now, the reward is credited without a HUD refresh (the flying reward
    // refreshes the gauges as it lands) and the small records are journalled in the same step.
    // Returns the reward; null, with nothing changed, when no reward is due.
    std::shared_ptr<IDataQty> attend();
};

}  // namespace orvo
