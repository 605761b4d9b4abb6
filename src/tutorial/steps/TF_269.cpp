#include "tutorial/steps/TF_269.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/Attendance.h"
#include "log/Me.h"
#include "manager/AttendanceManager.h"
#include "manager/WindowManager.h"
#include "ui/attendance/AttendanceWindow.h"

namespace orvo {

// The record's end is the campaign's own end time, in game seconds as the table holds it.
void TF_269::afterShowWords() {
    const auto campaign = SuperManager::attendanceManager().findAvaAttendance();
    if (!campaign) {
        complete();
        return;
    }
    const std::int64_t now = ticker().currentTime();
    const AttendanceLogPtr& record = me().attendanceLog();
    record->start(campaign->key(), now, campaign->endTime(), now, -1);
    me().saveMyLog();
    addEventOnWindowStart<AttendanceWindow>([this] { complete(); });
    windowManager().openWindow(std::make_shared<AttendanceWindow>(WIDTH, HEIGHT, record));
}

}  // namespace orvo
