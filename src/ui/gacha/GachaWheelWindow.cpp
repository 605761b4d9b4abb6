/*
 * Runs draws on one gacha machine. Coming onto the stage builds the machine's animation and the
 * hidden buttons, then schedules the first draw. A draw shows the skip button and schedules the
 * reveal, which picks the prizes, credits them and shows the first; again starts another draw and
 * stop closes the window. At most one call is scheduled at a time, its id kept in pendingCall_ (0
 * for none), and revealPending_ lets each draw pay out once.
 */
#include "ui/gacha/GachaWheelWindow.h"

#include "app/SuperManager.h"
#include "data/meta/GachaMachine.h"
#include "helper/DataQtyHelper.h"
#include "log/Me.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/symbol/DataNameSymbol.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

namespace {
constexpr double kArmatureY = 100;
constexpr int kButtonHeight = 80;
constexpr int kNarrowWidth = 120;
constexpr int kWideWidth = 240;
constexpr double kButtonRowAboveBottom = 100;
constexpr double kBookAboveBottom = 200;
// Four Korean letters fit a 120-unit button at this size.
constexpr int kButtonTextSize = 26;
}  // namespace

GachaWheelWindow::GachaWheelWindow(int pw, int ph, std::shared_ptr<GachaMachine> machine,
                                   std::shared_ptr<WindowArmatureAsset> armatureAsset)
    : Window(pw, ph), machine_(std::move(machine)), armatureAsset_(std::move(armatureAsset)) {}

GachaWheelWindow::~GachaWheelWindow() = default;

platform::Scheduler& GachaWheelWindow::juggler() const { return SuperManager::gameFrame().juggler(); }

void GachaWheelWindow::addedToStage() {
    // Coming onto the stage again neither builds a second set of buttons nor starts a draw.
    if (built_) return;
    built_ = true;
    addArmature();
    addButtons();
    pendingCall_ = juggler().delayCall(lifetime().guard([this] {
        // Cleared first, as this call is already running: startDraw() would otherwise try to
        // cancel it.
        pendingCall_ = 0;
        startDraw();
    }), FIRST_DRAW_DELAY);
    ready();
}

void GachaWheelWindow::addArmature() {
    // Without a machine, asset or matching armature the window simply shows no animation; the
    // buttons and the draw do not depend on it.
    if (!machine_ || !armatureAsset_) return;
    armature_ = armatureAsset_->build(GachaMachineSymbol::ARMATURE_PREFIX + std::to_string(machine_->id()));
    if (!armature_) return;
    armature_->display()->setScale(ARMATURE_SCALE);
    armature_->display()->setPosition(pw() * 0.5, kArmatureY);
    addChild(armature_->display());
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
}

void GachaWheelWindow::addButtons() {
    // At a window width of 1000, skip lies 100 from both stop and again, less than the 120 a
    // button takes. They may share the row because skip shows only while a draw runs and the other
    // two only after it.
    skipBtn_ = addButton(SKIP_TEXT, kNarrowWidth, 0.5, kButtonRowAboveBottom);
    stopBtn_ = addButton(STOP_TEXT, kNarrowWidth, 0.4, kButtonRowAboveBottom);
    againBtn_ = addButton(AGAIN_TEXT, kNarrowWidth, 0.6, kButtonRowAboveBottom);
    bookBtn_ = addButton(BOOK_TEXT, kWideWidth, 0.5, kBookAboveBottom);
    // The collection book has no screen: its button shows with every prize and does nothing.
    SuperManager::eventManager().addButtonTriggerEvents(
        {skipBtn_, stopBtn_, againBtn_}, lifetime().guard([this](platform::Event& event) { onButton(event); }));
}

std::shared_ptr<platform::Button> GachaWheelWindow::addButton(const char* text, int width, double xShare,
                                                              double aboveBottom) {
    auto button = Helper::displayObjectHelper().createDummyButton(width, kButtonHeight, text);
    button->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    button->setPosition(pw() * xShare, ph() - aboveBottom);
    button->setVisible(false);
    addChild(button);
    return button;
}

void GachaWheelWindow::onButton(platform::Event& event) {
    // The handler is shared, so the button it was registered on tells which one was pressed.
    const auto* pressed = event.currentTarget();
    if (pressed == skipBtn_.get()) {
        onSkip();
    } else if (pressed == againBtn_.get()) {
        onAgain();
    } else if (pressed == stopBtn_.get()) {
        onStop();
    }
}

void GachaWheelWindow::startDraw() {
    // Drops a call still waiting, so its id is not overwritten and lost when the next one is
    // scheduled.
    cancelPending();
    revealPending_ = true;
    pendingCall_ = juggler().delayCall(lifetime().guard([this] {
        pendingCall_ = 0;
        reveal();
    }), REVEAL_DELAY);
    hideButtons();
    skipBtn_->setVisible(true);
}

// Only a pending draw reveals: a skip and the timed reveal never give two prizes.
void GachaWheelWindow::reveal() {
    if (!revealPending_) return;
    revealPending_ = false;
    // After a skip the timed reveal is still scheduled; it is removed here. When the timer itself
    // led here the id is already 0 and nothing is cancelled.
    cancelPending();
    hideButtons();
    const auto prizes = machine_ ? DataQtyHelper::current().pickGains(machine_->gains()) : std::nullopt;
    if (!prizes || prizes->empty()) {
        platform::logWarning("gacha machine " + (machine_ ? machine_->key() : std::string("?")) +
                             " has no prizes; its draw gives nothing");
        // With nothing to give, stop is the only button offered, so the player can leave but not
        // draw again.
        stopBtn_->setVisible(true);
        return;
    }
    // Every picked prize is credited, though only the first is shown. The credit comes before the
    // display and does not wait for a button.
    if (Me* me = SuperManager::me()) me->gainItems(*prizes);
    showPrize(prizes->front()->data());
    stopBtn_->setVisible(true);
    againBtn_->setVisible(true);
    bookBtn_->setVisible(true);
}

void GachaWheelWindow::showPrize(const DataPtr& prize) {
    removePrize();
    prizeSymbol_ = DataNameSymbol::make(prize);
    prizeSymbol_->setPosition((pw() - DataNameSymbol::WIDTH) / 2, (ph() - DataNameSymbol::HEIGHT) / 2);
    addChild(prizeSymbol_);
}

void GachaWheelWindow::onSkip() {
    skipBtn_->setVisible(false);
    reveal();
}

void GachaWheelWindow::onAgain() {
    // Clears the last prize before the new draw, so it is not on view while the next one is
    // pending.
    removePrize();
    hideButtons();
    startDraw();
}

void GachaWheelWindow::onStop() {
    removePrize();
    hideButtons();
    dispatchCloseEvent();
}

void GachaWheelWindow::removePrize() {
    if (prizeSymbol_) prizeSymbol_->removeFromParent(true);
    prizeSymbol_.reset();
}

void GachaWheelWindow::hideButtons() {
    // The list holds pointers to the members, so no button is copied; those not built yet are null
    // and skipped.
    for (const auto* button : {&skipBtn_, &stopBtn_, &againBtn_, &bookBtn_})
        if (*button) (*button)->setVisible(false);
}

void GachaWheelWindow::cancelPending() {
    // The scheduler is reached through the game frame, so it is asked only while there is one. The
    // id is cleared either way.
    if (pendingCall_ && SuperManager::hasGameFrame()) juggler().removeByID(pendingCall_);
    pendingCall_ = 0;
}

void GachaWheelWindow::removedFromStage() {
    cancelPending();
    // Leaving during a draw abandons it: nothing has been picked or credited before the reveal.
    revealPending_ = false;
    if (!armature_) return;
    // Taken off the clock before it is disposed, so the shared clock does not go on advancing a
    // disposed armature.
    platform::WorldClock::shared()->remove(armature_.get());
    armature_->dispose();
    armature_.reset();
}

}  // namespace orvo
