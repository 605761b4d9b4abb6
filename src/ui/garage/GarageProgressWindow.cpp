/*
 * Shows a running trip as a gauge driven by the game clock and sells its early end. addedToStage()
 * builds the controls and calls ready(); start() then enables the skip button and joins the
 * ticker, whose tick() redraws the gauge until the record is waiting or complete. onSkip() ends
 * the trip in the record through GarageTrip first and on the map second. The same garage record
 * feeds the rewards, the gauge and the price, and each user of it copes with its absence.
 */
#include "ui/garage/GarageProgressWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"
#include "map/MapView.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gage/BarGageBody.h"
#include "ui/garage/GarageTrip.h"
#include "ui/symbol/DataQtySymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int kGainGap = 10;
constexpr int kMaxGainCells = 10;
constexpr double kGainsY = 100;
constexpr int kGageWidth = 300;
constexpr int kGageHeight = 50;
constexpr double kGageY = 300;
constexpr int kGageTextSize = 30;
constexpr int kSkipWidth = 480;
constexpr int kSkipHeight = 80;
constexpr double kSkipFromBottom = 160;
constexpr double kCloseInset = 40;
constexpr int kButtonTextSize = 34;

std::int64_t now() { return SuperManager::ticker().currentTime(); }
}  // namespace

GarageProgressWindow::GarageProgressWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
    : Window(pw, ph), garageView_(garageView), garageLog_(garageView ? garageView->garageLog() : nullptr) {
    setUseBlackClose(true);
}

// Covers a window destroyed without having left the stage; after a normal closing it is the second
// removal.
GarageProgressWindow::~GarageProgressWindow() { SuperManager::ticker().remove(this); }

void GarageProgressWindow::addedToStage() {
    // The skip button doubles as the mark that the window is built, so a second arrival on the
    // stage adds nothing and does not call ready() again.
    if (skipBtn_) return;
    addGains();
    addGage();
    addButtons();
    // Needs the gauge from addGage(), and runs before ready() so that the window never appears
    // with the empty gauge.
    updateGage();
    ready();
}

// The rewards stand in a row across the middle of the screen.
void GarageProgressWindow::addGains() {
    gainGrid_ = std::make_shared<GridContainer>(DataQtySymbol::WIDTH, DataQtySymbol::HEIGHT, kMaxGainCells, 1,
                                                kGainGap);
    if (garageLog_) {
        for (const auto& gain : garageLog_->gains()) {
            auto cell = DataQtySymbol::make(DataQtySymbol::WIDTH, DataQtySymbol::HEIGHT, gain);
            cell->qtyTF()->setColor(DialogParts::WHITE);
            gainGrid_->add(cell);
        }
    }
    // Placed after the cells are in, because the row's width depends on how many there are.
    gainGrid_->setPosition((pw() - gainGrid_->bounds().width) / 2, kGainsY);
    gainGrid_->setTouchable(false);
    addChild(gainGrid_);
}

void GarageProgressWindow::addGage() {
    auto back = ShapeHelper::makeRoundRect(kGageWidth, kGageHeight, kGageHeight / 2.0, 0x000000);
    auto bar = ShapeHelper::makeRoundRect(kGageWidth, kGageHeight, kGageHeight / 2.0, BAR_COLOR);
    const auto format = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_STROKE), kGageTextSize,
                                             DialogParts::WHITE, platform::TextHAlign::Center);
    // The gauge's range is at least 1, so a missing record or a zero duration does not give it an
    // empty range.
    const std::int64_t duration = garageLog_ ? std::max<std::int64_t>(garageLog_->duration(), 1) : 1;
    gage_ = std::make_shared<BarGageBody>(kGageWidth, kGageHeight, back, format, bar, 0, 0, duration);
    gage_->setPosition((pw() - kGageWidth) / 2.0, kGageY);
    gage_->setTouchable(false);
    addChild(gage_);
}

// The price on the button is the one of the opening; a tap pays the price of its own moment.
void GarageProgressWindow::addButtons() {
    auto& events = SuperManager::eventManager();
    // With 150 seconds left the button reads 150 / 60 + 1 = 3 diamonds; if the player taps at 119
    // seconds, onSkip() charges 2.
    const std::int64_t left = garageLog_ ? garageLog_->calcLeftTime(now()) : 0;
    skipBtn_ = DialogParts::makeWideButton(kSkipWidth, kSkipHeight, CostWindow::diaButtonText(GarageTrip::skipPrice(left)));
    skipBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    skipBtn_->setPosition((pw() - kSkipWidth) / 2.0, ph() - kSkipFromBottom);
    skipBtn_->setEnabled(false);
    addChild(skipBtn_);
    // The handler captures the bare window pointer, so it is tied to the window's lifetime.
    events.addButtonTriggerEvent(*skipBtn_, lifetime().guard([this](platform::Event&) { onSkip(); }));

    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
}

void GarageProgressWindow::start() {
    Window::start();
    skipBtn_->setEnabled(true);
    // Joined here and not in addedToStage(), so no tick can close the window before it has
    // started. shared_from_this() requires the window to be owned by a shared_ptr.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void GarageProgressWindow::tick() {
    // A closing window may still be ticked until it is removed; without this it would send its
    // close event again.
    if (isClosing()) return;
    // A trip can end while the window is open, by running out or by being reset to waiting; both
    // close it.
    if (!garageLog_ || garageLog_->isWaiting() || garageLog_->isComplete()) {
        dispatchCloseEvent();
        return;
    }
    updateGage();
}

void GarageProgressWindow::updateGage() {
    if (!garageLog_) return;
    const std::int64_t left = garageLog_->calcLeftTime(now());
    // The bar fills with the time gone while the text counts down: 600 seconds with 150 left gives
    // a value of 450.
    gage_->updateValue(garageLog_->duration() - left, TimeStringHelper::getMinSecondStr(static_cast<int>(left)));
}

// Short of diamonds the tap changes nothing.
void GarageProgressWindow::onSkip() {
    // Drops a second tap made while the window is already closing.
    if (!wasStarted() || isClosing()) return;
    Me* me = SuperManager::me();
    if (!me || !GarageTrip::skip(*me, garageLog_, now())) return;
    // The record is already finished here, and the map is told so that its truck follows. Without
    // a map the window still closes.
    if (MapView* map = MapView::ofGameFrame()) map->finishTruck(garageLog_);
    dispatchCloseEvent();
}

void GarageProgressWindow::removedFromStage() {
    // Leaves the ticker before the cells go, so no later tick works on a dismantled window.
    SuperManager::ticker().remove(this);
    if (gainGrid_) gainGrid_->clear(true);
}

}  // namespace orvo
