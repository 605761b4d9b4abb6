/*
 * Loads the atlas, builds the fixed parts around an empty row, then calls ready(); start() fills
 * the row, joins the ticker and wires the close button. start() uses the row and button made by
 * build(), so it must not run before it. dayCell_ holds the one cell that can be taken: the tap,
 * the pulse and the early showing of the close button all depend on it. attend() clears it, which
 * ends the pulsing and leaves only the countdown to tick.
 */
#include "ui/attendance/AttendanceWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/UIConfig.h"
#include "data/Attendance.h"
#include "data/DataManager.h"
#include "helper/TimeStringHelper.h"
#include "manager/AttendanceManager.h"
#include "manager/UIManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/attendance/AttendanceGainSymbol.h"
#include "ui/dialog/DialogParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {

// The back's nine-slice grid: corners of 108 pixels around a 4-pixel middle.
const platform::Rectangle kBackGrid{108, 108, 4, 4};
// A grid with one row however many cells it gets.
constexpr std::int32_t kOneRowColumns = 1 << 20;
constexpr int kStripeCount = 19;
constexpr double kStripeWidth = 24;
constexpr double kStripeAlpha = 0.12;
// Inside the back's frame, where the stripes run.
constexpr double kFrameInset = 16;
constexpr double kCloseInset = 80;
constexpr double kPulseScale = 1.1;
constexpr double kPulseSeconds = 0.1;
constexpr double kPulseBackDelay = 0.15;

platform::Scheduler& juggler() { return SuperManager::gameFrame().juggler(); }

}  // namespace

// The campaign is looked up through the member, since the parameter has been moved from; this
// needs attendanceLog_ declared before attendance_. Without a record the campaign is null.
AttendanceWindow::AttendanceWindow(int pw, int ph, AttendanceLogPtr attendanceLog)
    : Window(pw, ph),
      attendanceLog_(std::move(attendanceLog)),
      attendance_(attendanceLog_ ? DataManager::current().getDataByKeyAs<Attendance>(attendanceLog_->key()) : nullptr),
      atlas_(ATLAS) {}

AttendanceWindow::~AttendanceWindow() = default;

std::shared_ptr<AttendanceWindow> AttendanceWindow::self() {
    return std::static_pointer_cast<AttendanceWindow>(shared_from_this());
}

void AttendanceWindow::addedToStage() {
    if (built_) return;
    // Set before the load begins, so that coming back to the stage while the atlas is still
    // loading does not build the window twice.
    built_ = true;
    atlas_.load(lifetime().guard([this] { build(); }));
}

void AttendanceWindow::build() {
    addBack();
    countdownTF_ = DialogParts::makeText(pw(), COUNTDOWN_HEIGHT, "", COUNTDOWN_SIZE, UIConfig::DEFAULT_FONT_COLOR());
    countdownTF_->setY(COUNTDOWN_Y);
    addChild(countdownTF_);
    gridContainer_ = std::make_shared<GridContainer>(SYMBOL_WIDTH, SYMBOL_HEIGHT, kOneRowColumns, 1, GRID_GAP);
    gridContainer_->setPosition(GRID_X, GRID_Y);
    addChild(gridContainer_);
    closeBtn_ = DialogParts::makeCloseButton();
    // With the pivot in the middle, the position below is that of the button's centre: 80 in from
    // the right edge and 80 down.
    closeBtn_->setPivot(closeBtn_->width() / 2, closeBtn_->height() / 2);
    closeBtn_->setPosition(pw() - kCloseInset, kCloseInset);
    closeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    // Hidden until the day's reward has been tapped, or until start() finds none to take.
    closeBtn_->setVisible(false);
    addChild(closeBtn_);
    ready();
}

void AttendanceWindow::addBack() {
    // A missing picture only leaves out the back; the rest of the window is still built.
    if (auto texture = atlas_.texture(BACK)) {
        auto back = std::make_shared<platform::Image>(texture);
        back->setScale9Grid(kBackGrid);
        back->setY(BACK_TOP);
        back->setWidth(pw());
        back->setHeight(ph() - BACK_TOP);
        addChild(back);
    }
    // Faint stripes across the paper, evenly spaced inside the frame.
    const double span = pw() - 2 * kFrameInset;
    for (int i = 0; i < kStripeCount; ++i) {
        auto stripe = std::make_shared<platform::Quad>(kStripeWidth, ph() - BACK_TOP - 2 * kFrameInset, 0xFFFFFF);
        stripe->setAlpha(kStripeAlpha);
        // Nineteen stripes divide the span into twenty equal steps. With pw() at 832 the span is
        // 800 and a step 40, so the first stripe is centred on 16 + 40 = 56 and its left edge is
        // at 44.
        stripe->setPosition(kFrameInset + span * (i + 1) / (kStripeCount + 1) - kStripeWidth / 2, BACK_TOP + kFrameInset);
        stripe->setTouchable(false);
        addChild(stripe);
    }
    // Added last, so the title is drawn over the back and the stripes.
    if (auto texture = atlas_.texture(TITLE)) {
        auto title = std::make_shared<platform::Image>(texture);
        title->setX((pw() - title->width()) / 2);
        addChild(title);
    }
}

void AttendanceWindow::start() {
    Window::start();
    // The cells come first, because only they settle whether there is a dayCell_.
    addCells();
    if (!dayCell_) {
        platform::logWarning("attendance window without a reward to take today; only its close button answers");
        closeBtn_->setVisible(true);
    }
    SuperManager::ticker().add(self());
    EventManager::current().addButtonTriggerEvent(*closeBtn_,
                                                  lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
}

void AttendanceWindow::addCells() {
    // A campaign is found only through a record, so past this line attendanceLog_ is not null
    // either.
    if (!attendance_) return;
    // idx() is the position of the last reward taken, counted from zero. With 2, cells 0 to 2 are
    // marked and cell 3 is the day's; with -1 none is marked and cell 0 is the day's. Past the
    // last reward no cell matches, and dayCell_ stays null.
    const std::int64_t dayIndex = attendanceLog_->idx() + 1;
    // Opened while the next reward is not yet due (or the cycle is over), the window shows the days
    // and what was taken, and no day answers a tap.
    const bool due = SuperManager::attendanceManager().isAva(*attendanceLog_);
    const DataQtyList gains = AttendanceManager::gainsInDayOrder(*attendance_);
    for (std::size_t i = 0; i < gains.size(); ++i) {
        auto cell = AttendanceGainSymbol::make(SYMBOL_WIDTH, SYMBOL_HEIGHT, gains[i]);
        gridContainer_->add(cell);
        const auto index = static_cast<std::int64_t>(i);
        if (index < dayIndex) cell->showDone();
        if (index != dayIndex || !due) continue;
        dayCell_ = cell;
        EventManager::current().addTapEvent(cell, lifetime().guard([this](platform::DisplayObject& tapped) {
            if (auto* tappedCell = dynamic_cast<AttendanceGainSymbol*>(&tapped)) attend(*tappedCell);
        }));
    }
}

void AttendanceWindow::attend(AttendanceGainSymbol& cell) {
    // Clearing dayCell_ before the event goes out makes a repeated call for the same cell stop
    // here, so one tap at most reaches the manager.
    if (&cell != dayCell_.get() || isClosing()) return;
    // The tap's own cell goes on being held by its grid while the window stands.
    dayCell_.reset();
    // Listeners hear of the tap before the reward is paid, and also when nothing is paid in the
    // end.
    dispatchEventWith(ATTEND);
    EventManager::current().removeTapEvent(cell);
    cell.showDone();
    // The manager decides again at the time of the tap, because the window may have stood open
    // since the cells were made.
    if (const auto gain = SuperManager::attendanceManager().attend()) {
        UIManager::current().showFlysingSymbol(gain, cell.localToGlobal({0, 0}));
    } else {
        platform::logWarning("attendance: the day's reward was no longer due when it was tapped; nothing is paid");
    }
    // Shown whether or not a reward was paid, so the player can leave in both cases.
    closeBtn_->setVisible(true);
}

void AttendanceWindow::tick() {
    if (dayCell_) pulseDayCell();
    if (!countdownTF_) return;
    // Without a record the start counts as 0, which puts the end far in the past and the countdown
    // at zero. With a start at 1000000 and now at 1500000, 104800 seconds are left.
    const std::int64_t start = attendanceLog_ ? attendanceLog_->startTime() : 0;
    // A countdown past its end rests at zero.
    const std::int64_t left = std::max<std::int64_t>(start + COUNTDOWN_SECONDS - SuperManager::ticker().currentTime(), 0);
    countdownTF_->setText(TimeStringHelper::makeKorDurationStr(static_cast<int>(left)));
}

void AttendanceWindow::pulseDayCell() {
    const auto& icon = dayCell_->iconImg();
    if (!icon) return;
    auto& scheduler = juggler();
    // A pulse cut short could leave the icon at a size in between, so the old tweens go and the
    // scale returns to 1 before the next pulse.
    scheduler.removeTweens(icon);
    icon->setScale(1);
    scheduler.tween(icon, kPulseSeconds, {{"scale", kPulseScale}});
    platform::TweenOptions back;
    // Growing takes 0.1 seconds and shrinking starts at 0.15, so the two tweens do not set the
    // scale together; the pulse is over at 0.25, well before the next tick.
    back.delaySeconds = kPulseBackDelay;
    scheduler.tween(icon, kPulseSeconds, {{"scale", 1.0}}, back);
}

void AttendanceWindow::removedFromStage() {
    SuperManager::ticker().remove(this);
    // The scheduler belongs to the game frame, not to the window, so a pulse under way has to be
    // taken off by hand.
    if (dayCell_ && dayCell_->iconImg()) juggler().removeTweens(dayCell_->iconImg());
    dayCell_.reset();
    atlas_.release();
}

}  // namespace orvo
