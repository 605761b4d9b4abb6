/*
 * Shows a root between two layers of earth and lets the player grow or pull it. The earth is laid
 * out at once; title, root and buttons follow when the armature asset has loaded. Either button
 * changes the field's record and journals it before anything moves on the screen, so closing early
 * loses nothing. A pull then runs a chain of timed steps on the game's scheduler, each guarded by
 * the window's lifetime, and the last step closes the window.
 */
#include "ui/window/GinsengWindow.h"

#include <cmath>

#include "app/SuperManager.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/object/GinsengLog.h"
#include "map/blockView/GinsengFieldView.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogParts.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

namespace {
constexpr std::uint32_t kUpperEarth = 0x8D6E4A;
constexpr std::uint32_t kLowerEarth = 0x6B4F32;
constexpr int kTitleWidth = 480;
constexpr int kTitleHeight = 60;
constexpr int kTitleSize = 48;
constexpr double kTitleYShare = 0.1;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 80;
// Shares of the window's size that mark a button's centre: in a window 1000 wide this one is
// centred at 300, its left edge at 300 - 80 = 220.
constexpr double kMoreXShare = 0.3;
constexpr double kPullXShare = 0.7;
constexpr double kButtonYShare = 0.7;
}  // namespace

GinsengWindow::GinsengWindow(int pw, int ph, const std::shared_ptr<GinsengFieldView>& ginsengFieldView)
    : Window(pw, ph),
      ginsengFieldView_(ginsengFieldView),
      armatureAsset_(std::make_unique<WindowArmatureAsset>(ARMATURE_FILE)) {}

GinsengWindow::~GinsengWindow() = default;

std::shared_ptr<GinsengLog> GinsengWindow::ginsengLog() const {
    const auto field = ginsengFieldView();
    return field ? field->ginsengLog() : nullptr;
}

void GinsengWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    // Laid out before the load, so the container already has its place between the two earths when
    // the root arrives.
    layOutEarth();
    armatureAsset_->load(lifetime().guard([this] {
        build();
        ready();
    }));
}

// The lower earth is drawn over the container: the root stands hidden in the ground.
void GinsengWindow::layOutEarth() {
    upperEarth_ = std::make_shared<platform::Quad>(pw(), ph() * 0.5, kUpperEarth);
    addChild(upperEarth_);
    container_ = std::make_shared<platform::Sprite>();
    container_->setY(ph() * 0.5);
    addChild(container_);
    lowerEarth_ = std::make_shared<platform::Quad>(pw(), ph() * 0.5, kLowerEarth);
    lowerEarth_->setY(ph() * 0.5);
    addChild(lowerEarth_);
}

void GinsengWindow::build() {
    addTitle();
    addRoot();
    addButtons();
}

void GinsengWindow::addTitle() {
    const auto log = ginsengLog();
    // Without a field or its record the title shows age 0.
    const std::string age = std::to_string(log ? log->age() : 0);
    auto title = DialogParts::makeText(kTitleWidth, kTitleHeight, age + TITLE_SUFFIX, kTitleSize, DialogParts::WHITE);
    title->setPosition((pw() - kTitleWidth) * 0.5, ph() * kTitleYShare - kTitleHeight * 0.5);
    addChild(title);
}

// Three looks, each as likely.
void GinsengWindow::addRoot() {
    // A draw of 0.5 gives floor(1.5) + 1 = 2, so the armature "ginseng_2" is built.
    const int look = int(std::floor(RandomGenerator::current().random() * LOOKS)) + 1;
    armature_ = armatureAsset_->build(ARMATURE_PREFIX + std::to_string(look));
    // The title is already up and the buttons still follow, so the window works without a root.
    if (!armature_) return;
    armature_->display()->setX(pw() * 0.5);
    container_->addChild(armature_->display());
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
}

void GinsengWindow::addButtons() {
    auto& helper = Helper::displayObjectHelper();
    moreBtn_ = helper.createDummyButton(kButtonWidth, kButtonHeight, MORE_TEXT);
    moreBtn_->setPosition(pw() * kMoreXShare - kButtonWidth * 0.5, ph() * kButtonYShare - kButtonHeight * 0.5);
    addChild(moreBtn_);
    pullBtn_ = helper.createDummyButton(kButtonWidth, kButtonHeight, PULL_TEXT);
    pullBtn_->setPosition(pw() * kPullXShare - kButtonWidth * 0.5, ph() * kButtonYShare - kButtonHeight * 0.5);
    addChild(pullBtn_);
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*moreBtn_, lifetime().guard([this](platform::Event&) { onMore(); }));
    events.addButtonTriggerEvent(*pullBtn_, lifetime().guard([this](platform::Event&) { onPull(); }));
}

void GinsengWindow::onMore() {
    // A second tap while the window closes must not add another year.
    if (isClosing()) return;
    if (const auto log = ginsengLog()) {
        log->setAge(log->age() + 1);
        log->startNow(GinsengLog::GROWTH_SECONDS);
        journal(log);
    }
    dispatchCloseEvent();
    // Ticked after the record has changed, so the field already finds the new age and growth time.
    if (const auto field = ginsengFieldView()) field->tick();
}

// The record is ready at once; the root's flight and return are only shown, and run their times
// also without a root, so the window always closes.
void GinsengWindow::onPull() {
    // The hidden button also marks a pull under way, so a late trigger cannot start a second one.
    if (isClosing() || !pullBtn_->visible()) return;
    moreBtn_->setVisible(false);
    pullBtn_->setVisible(false);
    if (const auto log = ginsengLog()) {
        log->setAge(1);
        log->ready();
        journal(log);
    }
    auto& juggler = SuperManager::gameFrame().juggler();
    auto showPulled = lifetime().guard([this] { showPulledRoot(); });
    if (armature_) {
        platform::TweenOptions options;
        options.onComplete = [&juggler, showPulled] { juggler.delayCall(showPulled, SHOW_PULLED_DELAY); };
        // Counted from the container, which starts at half height: in a window 800 high the root
        // ends at 400 - 800 = -400, above the top edge.
        juggler.tween(armature_->display(), PULL_SECONDS, {{"y", -double(ph())}}, std::move(options));
    } else {
        // The same 0.2 + 2 = 2.2 seconds as the flight and its delay, so both ways reach the next
        // step at the same time.
        juggler.delayCall(showPulled, PULL_SECONDS + SHOW_PULLED_DELAY);
    }
}

void GinsengWindow::showPulledRoot() {
    // Just in front of the lower earth: the container starts behind it.
    setChildIndex(container_.get(), getChildIndex(lowerEarth_.get()));
    // The flight left the root far above; 0 brings it back to the container's origin at
    // mid-height.
    if (armature_) armature_->display()->setY(0);
    SuperManager::gameFrame().juggler().delayCall(lifetime().guard([this] { dispatchCloseEvent(); }), CLOSE_DELAY);
}

// Changed in place, the record is added to its logger again so that the journal holds it now.
void GinsengWindow::journal(const std::shared_ptr<GinsengLog>& log) {
    if (Me* me = SuperManager::me()) me->ginsengLogger().add(log);
}

void GinsengWindow::removedFromStage() {
    // The tween is found by the root's display, so it is removed while the armature is still held.
    if (armature_) SuperManager::gameFrame().juggler().removeTweens(armature_->display().get());
    armature_.reset();
    armatureAsset_->release();
}

}  // namespace orvo
