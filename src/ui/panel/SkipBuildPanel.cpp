/*
 * Runs a paid shortcut for a construction from a small panel over its site. Reaching the stage
 * builds the gauge and button and joins the ticker; each tick then redraws elapsed time, time left
 * and price, until the record completes and the panel hides. A tap charges the price last drawn,
 * finishes the record and journals it. The record is looked up through the block view on each use
 * rather than stored, so every step copes with it being gone.
 */
#include "ui/panel/SkipBuildPanel.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Coupon.h"
#include "data/meta/Icon.h"
#include "eventType/MapViewEventType.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/BuildLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gage/BarGageBody.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr int GAGE_WIDTH = 160;
constexpr int GAGE_HEIGHT = 40;
constexpr double GAGE_X = -110;
constexpr double GAGE_Y = 20;
constexpr double SKIP_SCALE = 0.5;
constexpr double SKIP_X = 100;
constexpr double SKIP_Y = 40;
constexpr int PRICE_FONT_SIZE = 72;
// A started minute is paid once at least ten seconds of it are left.
constexpr std::int64_t SECONDS_PER_COUPON = 60;
constexpr std::int64_t FREE_SECONDS = 10;

std::int64_t now() { return SuperManager::ticker().currentTime(); }

}  // namespace

SkipBuildPanel::SkipBuildPanel(const std::shared_ptr<BlockView>& blockView,
                               const std::shared_ptr<BuildProgressPanel>& progressPanel)
    : BlockViewPanel(blockView, PANEL_WIDTH, PANEL_HEIGHT), progressPanel_(progressPanel) {}

std::int64_t SkipBuildPanel::priceFor(std::int64_t leftSeconds) {
    // Adding 50 before the whole-number division moves the step to ten seconds: 9 left gives 59 /
    // 60 = 0, 10 gives 60 / 60 = 1, 69 still gives 1 and 70 gives 2. An overdue construction can
    // turn the quotient negative, hence the floor at zero.
    return std::max<std::int64_t>(0, (leftSeconds + SECONDS_PER_COUPON - FREE_SECONDS) / SECONDS_PER_COUPON);
}

std::shared_ptr<BuildLog> SkipBuildPanel::buildLog() const {
    const auto view = blockView();
    return view ? std::dynamic_pointer_cast<BuildLog>(view->hasBlock()) : nullptr;
}

void SkipBuildPanel::addedToStage() {
    const auto log = buildLog();
    if (!log) return;
    // The parts are built once, so a panel that returns to the stage reuses them and adds no
    // second button handler.
    if (!gage_) {
        buildGage(*log);
        buildSkipButton();
    }
    draw();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()), false);
    ready();
}

void SkipBuildPanel::removedFromStage() {
    SuperManager::ticker().remove(this);
    // Covers removals that bypass hide(), such as another panel opening; after hide() it merely
    // repeats the same setting.
    if (const auto panel = progressPanel()) panel->setVisible(true);
}

void SkipBuildPanel::buildGage(const BuildLog& log) {
    gage_ = BarGageBody::makePill(GAGE_WIDTH, GAGE_HEIGHT, log.elapsedTime(), 0, log.duration());
    gage_->setPosition(GAGE_X, GAGE_Y);
    gage_->setTouchable(false);
    addChild(gage_);
}

void SkipBuildPanel::buildSkipButton() {
    const auto icon = DataManager::current().getData<Icon>(SKIP_ICON_ID);
    skipBtn_ = DisplayObjectHelper().createIconButton(icon.get());
    skipBtn_->setScale(SKIP_SCALE);
    skipBtn_->setPosition(SKIP_X, SKIP_Y);
    skipBtn_->setTextFormat(SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_STROKE), PRICE_FONT_SIZE,
                                                 0xFFFFFF, platform::TextHAlign::Right, platform::TextVAlign::Bottom));
    addChild(skipBtn_);
    EventManager::current().addButtonTriggerEvent(*skipBtn_, whileAlive(&SkipBuildPanel::onSkip));
}

void SkipBuildPanel::draw() {
    const auto log = buildLog();
    if (!log || !gage_) return;
    const std::int64_t left = log->leftTime();
    // The bar's range was fixed to the duration when it was built, so only its value moves here;
    // the time left is clamped so the text never goes below zero.
    gage_->updateValue(log->elapsedTime(), TimeStringHelper::getMinSecondStr(int(std::max<std::int64_t>(left, 0))));
    price_ = priceFor(left);
    skipBtn_->setText(std::to_string(price_));
}

void SkipBuildPanel::tick() {
    const auto log = buildLog();
    // A vanished record ends the panel just like a finished one, since neither leaves anything to
    // count down.
    if (!log || log->isComplete()) {
        SuperManager::ticker().remove(this);
        hide();
        return;
    }
    draw();
}

void SkipBuildPanel::hide() {
    if (const auto panel = progressPanel()) panel->setVisible(true);
    close();
}

// The skip and its price reach the journal in one step: the record is announced again right after
// the coupons are taken, so a store saved at any later moment holds both or, saved before, neither.
void SkipBuildPanel::onSkip() {
    const auto log = buildLog();
    const auto view = blockView();
    Me* me = SuperManager::me();
    if (!log || !view || !me) return;
    // Copied once so that the check, the charge and the floating text use the same number, the one
    // shown on the button. Costs are passed as negative quantities.
    const std::int64_t price = price_;
    if (!canPay(*me, Coupon::WATCH_KEY, -price)) {
        SuperManager::windowManager().openAlert(LACK_ALERT);
        return;
    }
    log->skip(now());
    me->costItem(Coupon::WATCH_KEY, -price);
    me->buildLogger().add(log);
    if (MapView* map = mapView()) map->showItemIn(DataQty::make(Coupon::WATCH_KEY, int(-price)), view->x(), view->y());
    if (const auto panel = progressPanel()) panel->tick();
    // Dispatched before hide(), because a bubbling event needs the panel still attached to its
    // parents to climb through them.
    dispatchEventWith(MapViewEventType::BLOCKVIEW_BUILT, true);
    hide();
}

}  // namespace orvo
