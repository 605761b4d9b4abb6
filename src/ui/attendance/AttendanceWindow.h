#pragma once

#include <cstdint>
#include <memory>

#include "app/ITickable.h"
#include "log/AttendanceLog.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

class Attendance;
class AttendanceGainSymbol;
class GridContainer;

// The daily attendance window: one cell per reward of the record's campaign, the rewards taken
// marked, and the day's reward answering a tap. The tap pays it (the rules of AttendanceManager),
// sends it flying to the HUD and shows the close button; a countdown tells how long the seven days
// since the cycle began still run, and rests at zero after them. A window without a day's reward to
// take (its campaign unknown, every reward taken, or the next one not yet due) shows the days and
// what was taken, and its close button at once, so the start-up waiting on it goes on.
class AttendanceWindow : public Window, public ITickable {
public:
    static constexpr std::int32_t SYMBOL_WIDTH = 140;
    static constexpr std::int32_t SYMBOL_HEIGHT = 240;
    static constexpr const char* ATTEND = "AttendanceWindowAttend";
    static constexpr const char* ATLAS = "attendanceWindow.png";
    static constexpr const char* BACK = "agree_window_back.png";
    static constexpr const char* TITLE = "attendance_title.png";
    // The back stands this far down; the title rides over its top edge.
    static constexpr int BACK_TOP = 48;
    static constexpr int GRID_X = 40;
    static constexpr int GRID_Y = 240;
    static constexpr int GRID_GAP = 10;
    static constexpr int COUNTDOWN_Y = 70;
    static constexpr int COUNTDOWN_HEIGHT = 40;
    static constexpr int COUNTDOWN_SIZE = 36;
    // The countdown runs to seven days after the cycle's start.
    static constexpr std::int64_t COUNTDOWN_SECONDS = 604800;

    AttendanceWindow(int pw, int ph, AttendanceLogPtr attendanceLog);
    ~AttendanceWindow() override;

    void start() override;
    // Every second: the day's reward pulses, and the countdown moves on.
    void tick() override;

    const AttendanceLogPtr& attendanceLog() const { return attendanceLog_; }
    // The record's campaign; null when the record names none.
    const std::shared_ptr<Attendance>& attendance() const { return attendance_; }
    // The row of reward cells; tutorial steps point at its first cell.
    const std::shared_ptr<GridContainer>& gridContainer() const { return gridContainer_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& countdownTF() const { return countdownTF_; }
    // The cell of the reward a tap takes now; null once it is taken, or when there is none.
    AttendanceGainSymbol* dayCell() const { return dayCell_.get(); }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addBack();
    void addCells();
    void attend(AttendanceGainSymbol& cell);
    void pulseDayCell();
    std::shared_ptr<AttendanceWindow> self();

    AttendanceLogPtr attendanceLog_;
    std::shared_ptr<Attendance> attendance_;
    DialogAtlas atlas_;
    bool built_ = false;
    std::shared_ptr<GridContainer> gridContainer_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::TextField> countdownTF_;
    std::shared_ptr<AttendanceGainSymbol> dayCell_;
};

}  // namespace orvo
