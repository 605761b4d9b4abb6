/*
 * Shows the wheel and runs one spin on it. Once the atlas has loaded, the parts are built and the
 * window reports ready; start then connects the button and the closing tap. A spin picks its prize
 * and books it through NpcWheel before the turn begins, so the animation and the prize's flight
 * only display a result that is already settled. prizeIndex_ links these steps: it chooses the
 * angle, the booked prize and the cell that flies off.
 */
#include "ui/npc/NpcWheelWindow.h"

#include <numbers>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "manager/UIManager.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/gacha/BonusWheel.h"
#include "ui/npc/NpcWheel.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

namespace {
constexpr double kHandX = 275;
constexpr double kHandAboveCentre = 23;
// Without its picture the spin button is a grey disc-sized square, so a spin can still be started.
constexpr int kSpinStandInSize = 120;
constexpr std::uint32_t kStandInColor = 0xC0808080;

// The wheel's angles are reckoned in degrees, while the rotation property takes radians.
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
}  // namespace

NpcWheelWindow::NpcWheelWindow(int pw, int ph, std::shared_ptr<NpcLog> npcLog)
    : Window(pw, ph), npcLog_(std::move(npcLog)), atlas_(std::make_unique<DialogAtlas>(ATLAS_FILE)) {}

NpcWheelWindow::~NpcWheelWindow() = default;

platform::Scheduler& NpcWheelWindow::juggler() const { return SuperManager::gameFrame().juggler(); }

void NpcWheelWindow::addedToStage() {
    // Being added to the stage again must not load and build a second set of parts. Without a
    // record there is no wheel to show, and the window stays empty.
    if (built_ || !npcLog_) return;
    built_ = true;
    atlas_->load(lifetime().guard([this] {
        // start uses the spin button, so the parts have to exist before ready is called.
        build();
        ready();
    }));
}

void NpcWheelWindow::build() {
    // The window closes by a tap anywhere, so the whole screen takes touches.
    tapCatcher_ = std::make_shared<platform::Quad>(pw(), ph(), 0x000000);
    // Fully transparent: it is there to give the window a touchable area as large as the screen,
    // not to be seen.
    tapCatcher_->setAlpha(0);
    addChild(tapCatcher_);
    // Children are drawn in the order they are added: the wheel lies under the frame, the hand
    // over both, and the spin button on top.
    addWheel();
    addFrame();
    addHand();
    addSpinButton();
}

void NpcWheelWindow::addWheel() {
    const Me* me = SuperManager::me();
    // Without a player the prizes are chosen as for level 1.
    auto prizes = NpcWheel::makePrizes(*npcLog_, me ? me->lv() : 1);
    wheel_ = std::make_shared<BonusWheel>(*atlas_->assetHelper(), std::move(prizes));
    wheel_->setPosition(pw() * 0.5, ph() * 0.5);
    addChild(wheel_);
}

void NpcWheelWindow::addFrame() {
    if (auto texture = atlas_->texture(FRAME_PICTURE)) {
        auto frame = std::make_shared<platform::Image>(texture);
        frame->setPivot(frame->width() * 0.5, frame->height() * 0.5);
        frame->setPosition(pw() * 0.5, ph() * 0.5);
        frame->setTouchable(false);
        addChild(frame);
    }
}

// The hand points from the left of the wheel at the place of prize 0.
void NpcWheelWindow::addHand() {
    if (auto texture = atlas_->texture(HAND_PICTURE)) {
        hand_ = std::make_shared<platform::Image>(texture);
        hand_->setPosition(kHandX, ph() * 0.5 - kHandAboveCentre);
        hand_->setTouchable(false);
        addChild(hand_);
    }
}

void NpcWheelWindow::addSpinButton() {
    auto texture = atlas_->texture(SPIN_BUTTON_PICTURE);
    if (!texture) texture = platform::Texture::fromColor(kSpinStandInSize, kSpinStandInSize, kStandInColor);
    spinBtn_ = std::make_shared<platform::Button>(texture);
    spinBtn_->setPivot(spinBtn_->width() * 0.5, spinBtn_->height() * 0.5);
    spinBtn_->setPosition(pw() * 0.5, ph() * 0.5);
    // Stays disabled until start has attached its handler.
    spinBtn_->setEnabled(false);
    addChild(spinBtn_);
}

void NpcWheelWindow::start() {
    Window::start();
    SuperManager::eventManager().addButtonTriggerEvent(*spinBtn_, lifetime().guard([this](platform::Event&) { spin(); }));
    // Touches anywhere on the window reach it; the spin button keeps its own.
    SuperManager::eventManager().addTapEvent(shared_from_this(), lifetime().guard([this](platform::DisplayObject&) {
        if (closesOnTap_) dispatchCloseEvent();
    }));
    spinBtn_->setEnabled(true);
}

void NpcWheelWindow::spin() {
    // prizeIndex_ is never reset, so a window gives one spin at most; further calls return here
    // before anything is booked. The wheel is null until the atlas has loaded.
    if (prizeIndex_ >= 0 || !wheel_) return;
    spinBtn_->setVisible(false);
    dispatchEventWith(SPIN_START, false);
    // The target is an absolute angle that counts its whole turns from 0.
    wheel_->setRotation(0);
    // Capped at the four places of the wheel, since makePrizes may return a longer list.
    prizeIndex_ = NpcWheel::pickIndex(ran_, std::min<int>(GAIN_NUM, static_cast<int>(wheel_->prizes().size())));
    const double target = NpcWheel::targetRotation(prizeIndex_, NpcWheel::drawOffset());
    // Everything is booked before the wheel moves: a restart during the turn neither loses the prize
    // nor owes a second spin.
    if (Me* me = SuperManager::me()) NpcWheel::settle(*me, npcLog_, prizeOf(prizeIndex_), SuperManager::ticker().currentTime());
    platform::TweenOptions options;
    // This easing runs slightly past the target and swings back, so the wheel seems to settle.
    options.transition = std::string(platform::Transitions::EASE_OUT_BACK);
    options.onComplete = lifetime().guard([this] { onStopped(); });
    // Prize 1 with offset 0 turns to 2070 degrees, about 36.1 radians.
    juggler().tween(wheel_, WHEEL_DURATION, {{"rotation", radians(target)}}, std::move(options));
}

void NpcWheelWindow::onStopped() {
    flyPrize();
    dispatchEventWith(SPIN_COMPLETE, false);
    // Until this delay has passed taps are ignored, which leaves the prize time to fly.
    juggler().delayCall(lifetime().guard([this] { closesOnTap_ = true; }), CLOSE_TAP_DELAY);
}

std::shared_ptr<DataQtySymbol> NpcWheelWindow::cellOf(int index) const {
    const auto& cells = wheel_->symbolHolder();
    // Also null when the child at the index is not a DataQtySymbol; callers must handle a null
    // cell.
    if (!cells || index < 0 || index >= cells->numChildren()) return nullptr;
    return std::dynamic_pointer_cast<DataQtySymbol>(cells->getChildAt(index));
}

// The prize paid is the quantity its cell shows: a villager's own prize is the item it names.
IDataQtyPtr NpcWheelWindow::prizeOf(int index) const {
    const auto cell = cellOf(index);
    // The fallback indexes the list directly, so the index has to come from pickIndex.
    return cell ? cell->dataQty() : wheel_->prizes()[index];
}

void NpcWheelWindow::flyPrize() {
    auto cell = cellOf(prizeIndex_);
    if (!cell) return;
    // The flight leaves from the cell's pivot in stage coordinates, which already take in the
    // wheel's final rotation.
    const auto from = cell->localToGlobal({cell->pivotX(), cell->pivotY()});
    SuperManager::uiManager().showFlysingSymbol(cell->dataQty(), from, FLIGHT_DELAY);
    // Hidden so that the prize appears to leave the wheel instead of being doubled.
    cell->setVisible(false);
}

void NpcWheelWindow::removedFromStage() {
    // Runs once per window and does not depend on a spin: closing an unused wheel also journals
    // the record and saves.
    if (!journalled_ && npcLog_ && built_) {
        journalled_ = true;
        if (Me* me = SuperManager::me()) me->npcLogger().add(npcLog_);
        if (SuperManager::hasGameFrame()) SuperManager::gameFrame().saveGame();
    }
    // A window removed in mid-turn must stop its tween. The prize was credited when the spin
    // began, so only its flight is lost.
    if (wheel_ && SuperManager::hasGameFrame()) juggler().removeTweens(wheel_);
    atlas_->release();
}

}  // namespace orvo
