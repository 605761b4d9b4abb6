/*
 * Shows a running co-op action and lets the player wait for it or pay to end it. The constructor
 * looks up the building's record, arrival on stage builds the parts with both buttons disabled,
 * and start() connects the buttons and joins the ticker. From then on tick() refreshes the gauge
 * and asks to close when the action is complete. A skip goes through CoopPayout, and the reward
 * window opens after the others have closed. Without a record the window still opens, but shows no
 * helpers or rewards and ignores ticks and skips.
 */
#include "ui/coop/CoopProgressWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/TextManager.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Coop.h"
#include "data/meta/CoopAction.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/CoopLog.h"
#include "manager/WindowManager.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/coop/CoopPayout.h"
#include "ui/coop/CoopRowLayout.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gage/BarGageBody.h"
#include "ui/symbol/DataQtySymbol.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 40, kActionSize = 32;
constexpr int kTitleHeight = 60, kActionHeight = 48;
constexpr double kTitleY = 20, kActionY = 80;
constexpr double kHelpersY = 170;
constexpr double kHelperGap = 10;
constexpr int kRewardSize = 100;
// Distance from one reward's left edge to the next; with cells of 100 the row gets a gap of 30.
constexpr double kRewardStep = 130;
constexpr double kRewardsAboveBottom = 240;
constexpr double kGaugeY = 420;
constexpr int kSkipWidth = 360, kSkipHeight = 70;
constexpr double kSkipAboveBottom = 110;
constexpr double kCloseFromRight = 120;
constexpr int kButtonTextSize = 28;

std::string skipLabel(std::int64_t diamonds) { return "다이아" + std::to_string(diamonds) + "개로 바로실행"; }
}  // namespace

CoopProgressWindow::CoopProgressWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
    : Window(pw, ph), coopView_(coopView) {
    Me* me = SuperManager::me();
    const auto coop = coopView_ ? coopView_->coop() : nullptr;
    if (me && coop) coopLog_ = me->coopLogger().findAs<CoopLog>(coop->key());
}

CoopProgressWindow::~CoopProgressWindow() = default;

void CoopProgressWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    addTitles();
    if (coopLog_) {
        addHelpers();
        addRewards();
    }
    addGauge();
    addButtons();
    ready();
}

void CoopProgressWindow::addTitles() {
    const auto coop = coopView_ ? coopView_->coop() : nullptr;
    auto title = DialogParts::makeText(pw(), kTitleHeight, coop ? coop->name() : "", kTitleSize, DialogParts::WHITE);
    title->setPosition(0, kTitleY);
    addChild(title);
    const auto action = coopLog_ ? DataManager::current().getDataByKeyAs<CoopAction>(coopLog_->actionKey()) : nullptr;
    auto name = DialogParts::makeText(pw(), kActionHeight, action ? action->name() : "", kActionSize, DialogParts::WHITE);
    name->setPosition(0, kActionY);
    addChild(name);
}

void CoopProgressWindow::addHelpers() {
    CoopRowLayout::addCentredRow(*this, CoopRowLayout::helperCards(*coopLog_), pw() / 2.0, kHelpersY, kHelperGap);
}

void CoopProgressWindow::addRewards() {
    std::vector<std::shared_ptr<GridSymbol>> cells;
    for (const auto& gain : coopLog_->gains())
        cells.push_back(DataQtySymbol::make(kRewardSize, kRewardSize, DataQty::make(gain->key(), gain->qty())));
    CoopRowLayout::addCentredRow(*this, cells, pw() / 2.0, ph() - kRewardsAboveBottom, kRewardStep - kRewardSize);
}

void CoopProgressWindow::addGauge() {
    const std::int64_t duration = coopLog_ ? coopLog_->duration() : 0;
    timeGage_ = std::make_shared<BarGageBody>(
        GAUGE_WIDTH, GAUGE_HEIGHT, ShapeHelper::makeRoundRect(GAUGE_WIDTH, GAUGE_HEIGHT, 8, 0x000000),
        TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), ShapeHelper::makeRoundRect(GAUGE_WIDTH, GAUGE_HEIGHT, 8, GAUGE_COLOR),
        0, 0, duration);
    timeGage_->setPosition((pw() - GAUGE_WIDTH) / 2.0, kGaugeY);
    addChild(timeGage_);
}

void CoopProgressWindow::addButtons() {
    // With 125 seconds left the price is 125 / 60 + 1 = 3 diamonds. The label keeps this figure,
    // while CoopPayout::skip() works the price out anew from the time left at the press.
    const std::int64_t left = coopLog_ ? coopLog_->leftTime() : 0;
    skipBtn_ = DialogParts::makeWideButton(kSkipWidth, kSkipHeight, skipLabel(CoopPayout::skipPrice(left)));
    skipBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    skipBtn_->setPosition((pw() - kSkipWidth) / 2.0, ph() - kSkipAboveBottom);
    skipBtn_->setEnabled(false);
    addChild(skipBtn_);
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPosition(pw() - kCloseFromRight, 0);
    closeBtn_->setEnabled(false);
    addChild(closeBtn_);
}

void CoopProgressWindow::start() {
    Window::start();
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*skipBtn_, lifetime().guard([this](platform::Event&) { onSkip(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    skipBtn_->setEnabled(true);
    closeBtn_->setEnabled(true);
    // The cast is needed because shared_from_this() yields a pointer to a base class that is not
    // tickable.
    SuperManager::ticker().add(std::static_pointer_cast<CoopProgressWindow>(shared_from_this()));
}

void CoopProgressWindow::tick() {
    // A window already closing is left alone, so the close request below is not sent again on the
    // next tick.
    if (!coopLog_ || isClosing()) return;
    const std::int64_t left = coopLog_->leftTime();
    // An overdue action would give a negative time left, so the text stops at zero.
    timeGage_->updateValue(coopLog_->elapsedTime(),
                           TimeStringHelper::getMinSecondStr(static_cast<int>(std::max<std::int64_t>(0, left))));
    if (coopLog_->isComplete()) dispatchCloseEvent();
}

void CoopProgressWindow::onSkip() {
    Me* me = SuperManager::me();
    if (!me || !coopLog_ || isClosing()) return;
    auto& windows = SuperManager::windowManager();
    // True also covers an action that has already finished, which costs nothing, so the reward
    // still opens.
    if (!CoopPayout::skip(*me, coopLog_, SuperManager::ticker().currentTime())) {
        windows.openAlert(DIAMONDS_SHORT_TEXT);
        return;
    }
    // This window will have closed when the callback runs, so the callback holds a weak pointer to
    // the view and nothing of the window; if the view has gone, no reward opens.
    std::weak_ptr<CoopView> view = coopView_;
    windows.closeAllAndThen([view] {
        if (auto shown = view.lock()) SuperManager::windowManager().openCoopRewardWindow(shown);
    });
}

// Undoes the registration made in start(), so the ticker no longer calls a window that has left
// the stage.
void CoopProgressWindow::removedFromStage() { SuperManager::ticker().remove(this); }

}  // namespace orvo
