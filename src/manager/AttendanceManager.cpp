/*
 * Keeps a cyclic reward schedule on the player's one attendance record, which is changed in place,
 * so whoever holds its pointer sees the new state. Start-up goes through check, which only tests
 * the record and never begins a cycle; getAvaLog does begin one once the stored end has passed.
 * Taking a reward runs from isAva through findNextGain to the index, the next time, the payment
 * and the save. The file-local helpers turn the stored index and campaign key into the reward to
 * pay.
 */
#include "manager/AttendanceManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/Attendance.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

constexpr std::int64_t SECONDS_PER_HOUR = 3600;

std::int64_t now() { return SuperManager::ticker().currentTime(); }

std::shared_ptr<Attendance> campaignOf(const AttendanceLog& log) {
    return DataManager::current().getDataByKeyAs<Attendance>(log.key());
}

// The index of the reward the next check-in takes (a damaged negative index counts as none taken).
std::size_t nextDayIndex(const AttendanceLog& log) {
    // The stored index is that of the last reward taken: -1 gives 0, 2 gives 3. Clamping comes
    // before the cast because a negative number would wrap to a huge unsigned index.
    return static_cast<std::size_t>(std::max<std::int64_t>(log.idx() + 1, 0));
}

// Why a due record has nothing to show; "" when its next reward can be taken.
std::string whyNothingToTake(const AttendanceLog& log) {
    const auto attendance = campaignOf(log);
    if (!attendance) return "the attendance record names campaign \"" + log.key() + "\", which is not defined";
    if (nextDayIndex(log) >= attendance->gains().size()) return "every reward of attendance campaign " + log.key() + " is taken";
    return {};
}

}  // namespace

void AttendanceManager::check(CompFunc compFunc) {
    // Holds compFunc by reference, which is enough because it runs only before check returns; the
    // delayed call outlives check and so copies compFunc.
    const auto goOn = [&compFunc] {
        if (compFunc) compFunc();
    };
    Me* me = SuperManager::me();
    if (!me) {
        platform::logError("attendance is checked before the player exists; start-up goes on");
        return goOn();
    }
    const AttendanceLogPtr log = me->attendanceLog();
    if (!isAva(*log)) return goOn();
    if (const std::string why = whyNothingToTake(*log); !why.empty()) {
        platform::logWarning(why + "; no attendance window opens");
        return goOn();
    }
    // Nothing of the manager is captured: the call needs only the record and the continuation.
    SuperManager::gameFrame().juggler().delayCall(
        [log, compFunc] { SuperManager::windowManager().openAttendanceWindow(log, compFunc); }, OPEN_DELAY_SECONDS);
}

bool AttendanceManager::isAva(const AttendanceLog& log) const {
    const std::int64_t present = now();
    return log.endTime() > present && log.nextTime() <= present;
}

AttendanceLogPtr AttendanceManager::getAvaLog() {
    Me* me = SuperManager::me();
    if (!me || me->lv() < MIN_LV) return nullptr;
    const AttendanceLogPtr& log = me->attendanceLog();
    if (log->endTime() > now()) return log->nextTime() <= now() ? log : nullptr;
    return makeNewAttendanceLog();
}

AttendanceLogPtr AttendanceManager::makeNewAttendanceLog() {
    Me* me = SuperManager::me();
    const auto attendance = findAvaAttendance();
    if (!me || !attendance) return nullptr;
    // One gap per reward: 7 rewards with a gap of 24 hours make 3600 * 24 * 7 = 604800 seconds.
    const std::int64_t cycleLength =
        SECONDS_PER_HOUR * attendance->gapHour() * static_cast<std::int64_t>(attendance->gains().size());
    const std::int64_t start = now();
    const AttendanceLogPtr& log = me->attendanceLog();
    log->start(attendance->key(), start, start + cycleLength, 0, -1);
    me->saveMyLog();
    return log;
}

std::shared_ptr<Attendance> AttendanceManager::findAvaAttendance() const {
    auto campaigns = DataManager::current().getAllDataAs<Attendance>();
    std::stable_sort(campaigns.begin(), campaigns.end(),
                     [](const auto& a, const auto& b) { return a->startTime() < b->startTime(); });
    const Ticker& ticker = SuperManager::ticker();
    const std::int64_t present = now();
    for (const auto& campaign : campaigns) {
        // The list ascends, so the first match is the earliest campaign begun. A campaign does not
        // count yet in the exact second its first day starts.
        if (ticker.convertYYYYMMDDtoTime(campaign->startTime()) < present) return campaign;
    }
    return nullptr;
}

DataQtyList AttendanceManager::gainsInDayOrder(Attendance& attendance) {
    // Sorts a copy, so the campaign's own list keeps its order.
    DataQtyList gains = attendance.gains();
    std::stable_sort(gains.begin(), gains.end(), [](const auto& a, const auto& b) { return a->seq() < b->seq(); });
    return gains;
}

std::shared_ptr<IDataQty> AttendanceManager::findNextGain(const AttendanceLog& log) const {
    if (!whyNothingToTake(log).empty()) return nullptr;
    // The check above guarantees both a known campaign and an index within its rewards.
    return gainsInDayOrder(*campaignOf(log)).at(nextDayIndex(log));
}

std::shared_ptr<IDataQty> AttendanceManager::attend() {
    Me* me = SuperManager::me();
    if (!me) return nullptr;
    const AttendanceLogPtr& log = me->attendanceLog();
    if (!isAva(*log)) return nullptr;
    // Must be looked up before setIdx, which moves nextDayIndex on to the following reward.
    const auto gain = findNextGain(*log);
    if (!gain) return nullptr;
    log->setIdx(static_cast<std::int64_t>(nextDayIndex(*log)));
    // Counted from this check-in, while the cycle's end stays put, so late check-ins use up the
    // time left for later rewards.
    log->setNextTime(now() + SECONDS_PER_HOUR * campaignOf(*log)->gapHour());
    me->gainItems({gain}, false);
    me->saveMyLog();
    return gain;
}

}  // namespace orvo
