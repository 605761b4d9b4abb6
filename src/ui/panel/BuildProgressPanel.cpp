/*
 * Shows a construction's progress over its block and offers one of two buttons: one for the work
 * in progress, one to open the finished building. The state is read from the view's record each
 * time and not stored, so the buttons follow the record at every tick. While work goes on, tick
 * swings the icon; on completion it stops ticking, hides the icon and tells the map. onIng leads
 * to the skip panel, onOpen to the opening of the building.
 */
#include "ui/panel/BuildProgressPanel.h"

#include <numbers>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "eventType/MapViewEventType.h"
#include "log/object/BuildLog.h"
#include "manager/AssetHelperManager.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr double ICON_SCALE = 0.8;
constexpr double ICON_X = 50;
constexpr double ICON_Y = 25;
// 30 degrees to either side, so one swing sweeps 60.
constexpr double SWING_ANGLE = std::numbers::pi / 6;
constexpr int ING_SIZE = 100;
constexpr double ING_ALPHA = 0.5;
// Stand-in size of the open button when the main atlas lacks its picture.
constexpr int OPEN_FALLBACK_SIZE = 80;

}  // namespace

BuildProgressPanel::BuildProgressPanel(const std::shared_ptr<BlockView>& blockView)
    : BlockViewPanel(blockView, PANEL_WIDTH, PANEL_HEIGHT) {}

std::shared_ptr<BuildLog> BuildProgressPanel::buildLog() const {
    const auto view = blockView();
    // Null as well when what the view holds is not a construction record.
    return view ? std::dynamic_pointer_cast<BuildLog>(view->hasBlock()) : nullptr;
}

std::int64_t BuildProgressPanel::leftTime() const {
    const auto log = buildLog();
    // 0 also stands for a missing record, so it does not prove completion; isComplete is false in
    // that case.
    return log ? log->leftTime() : 0;
}

bool BuildProgressPanel::isComplete() const {
    const auto log = buildLog();
    return log && log->isComplete();
}

// The first tick comes with the clock, so a construction that ended while the game was closed
// shows its open button at once and announces itself a second later.
void BuildProgressPanel::addedToStage() {
    buildIcon();
    buildButtons();
    showButtonsByState();
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()), false);
    ready();
}

void BuildProgressPanel::removedFromStage() {
    SuperManager::ticker().remove(this);
    // The tweens belong to the game frame's juggler, not to the panel, so they would go on after
    // the removal.
    if (icon_ && SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeTweens(icon_.get());
}

void BuildProgressPanel::buildIcon() {
    icon_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), ICON_PICTURE);
    // The icon is optional: without its picture the panel works with its buttons alone, and later
    // uses test for null.
    if (!icon_) return;
    icon_->setPivot(icon_->width() / 2, icon_->height() / 2);
    icon_->setScale(ICON_SCALE);
    icon_->setPosition(ICON_X, ICON_Y);
    icon_->setRotation(SWING_ANGLE);
    icon_->setTouchable(false);
    addChild(icon_);
}

void BuildProgressPanel::buildButtons() {
    const DisplayObjectHelper helper;
    // Both buttons are created together and stay on the panel; showButtonsByState then decides
    // which of them is seen.
    ingBtn_ = helper.createDummyButton(ING_SIZE, ING_SIZE, "");
    ingBtn_->setAlpha(ING_ALPHA);
    addChild(ingBtn_);
    openBtn_ = helper.createPictureButton(OPEN_PICTURE, OPEN_FALLBACK_SIZE, OPEN_FALLBACK_SIZE);
    addChild(openBtn_);
    EventManager::current().addButtonTriggerEvent(*ingBtn_, whileAlive(&BuildProgressPanel::onIng));
    EventManager::current().addButtonTriggerEvent(*openBtn_, whileAlive(&BuildProgressPanel::onOpen));
}

void BuildProgressPanel::showButtonsByState() {
    const bool complete = isComplete();
    if (openBtn_) openBtn_->setVisible(complete);
    // The exact opposite of the open button, so just one shows; a missing record leaves this one.
    if (ingBtn_) ingBtn_->setVisible(!complete);
}

void BuildProgressPanel::tick() {
    showButtonsByState();
    if (!isComplete()) {
        swingIcon();
        return;
    }
    // Leaving the ticker before the event is sent keeps later ticks from announcing the same
    // building again.
    finishTicking();
    const auto view = blockView();
    if (MapView* map = mapView(); map && view) map->dispatchEventWith(MapViewEventType::BLOCKVIEW_BUILT, false, view);
}

void BuildProgressPanel::swingIcon() {
    if (!icon_ || !SuperManager::hasGameFrame()) return;
    platform::Scheduler& juggler = SuperManager::gameFrame().juggler();
    juggler.tween(icon_, SWING_SECONDS, {{"rotation", -SWING_ANGLE}});
    // The way back is queued at once with a delay, so each tick plays a full swing that ends at
    // the angle it started from.
    platform::TweenOptions back;
    back.delaySeconds = SWING_BACK_DELAY;
    juggler.tween(icon_, SWING_SECONDS, {{"rotation", SWING_ANGLE}}, back);
}

void BuildProgressPanel::finishTicking() {
    SuperManager::ticker().remove(this);
    if (!icon_) return;
    // Pending swings are dropped along with the icon, since no further tick will need them.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeTweens(icon_.get());
    icon_->setVisible(false);
}

void BuildProgressPanel::onOpen() {
    const auto log = buildLog();
    const auto view = blockView();
    if (log && view && SuperManager::hasGameFrame()) SuperManager::gameFrame().openBuildBlockView(log, view);
    // Closes even when the record or view is gone and nothing could be opened.
    close();
}

// The panel stays on the map, hidden, and goes on ticking while the skip panel is open.
void BuildProgressPanel::onIng() {
    MapView* map = mapView();
    const auto view = blockView();
    if (!map || !view) return;
    // The skip panel is handed this panel, which is hidden only once a map and a view are found;
    // otherwise it stays visible.
    map->showSkipBuildPanel(view, std::static_pointer_cast<BuildProgressPanel>(shared_from_this()));
    setVisible(false);
}

}  // namespace orvo
