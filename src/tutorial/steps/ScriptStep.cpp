/*
 * Builds the shared moves of the step scripts from the base's waits, zooms and delays. Most
 * helpers take a continuation or complete the step themselves, and a missing view leads straight
 * to that same end. The level-up helpers work together: bringsLevelUp decides whether
 * handOverToLevelUp may complete the step itself or must leave it to the runner.
 */
#include "tutorial/steps/ScriptStep.h"

#include "app/GameManager.h"
#include "data/DataManager.h"
#include "data/meta/Level.h"
#include "eventType/InventoryEventType.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "ui/dialog/CostWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/shop/ShopGuestPanel.h"
#include "ui/window/Panel.h"

namespace orvo {

void ScriptStep::zoomToView(const std::shared_ptr<platform::DisplayObject>& view, double scaleRatio, double factor,
                            CompFunc then) {
    if (!view) {
        if (then) then();
        return;
    }
    zoomTo({view->x(), view->y()}, scaleRatio, factor, std::move(then));
}

// The continuation is guarded, so windows that finish closing after the step has ended do not run
// it.
void ScriptStep::closeEveryWindow(CompFunc then) { windowManager().closeAllAndThen(guarded(std::move(then))); }

void ScriptStep::completeOnceWindowsClosed() {
    closeEveryWindow([this] { complete(); });
}

void ScriptStep::waitForPanelReadyAtRoot(PanelTest isWanted, StopReady stop, CompFunc then) {
    waitFor(main().shared_from_this(), Panel::READY,
            [isWanted = std::move(isWanted), stop](platform::Event& event) {
                const auto* panel = dynamic_cast<const Panel*>(event.target());
                const bool awaited = panel && isWanted(*panel);
                // In Every mode an unwanted panel's event is stopped too, although the test then
                // returns false and the wait goes on. In Awaited mode only the event that ends the
                // wait is stopped.
                if (stop == StopReady::Every || (awaited && stop == StopReady::Awaited)) {
                    event.stopImmediatePropagation();
                }
                return awaited;
            },
            [then = std::move(then)](platform::Event&) {
                if (then) then();
            });
}

void ScriptStep::waitForTapOrComplete(const std::shared_ptr<BlockView>& view, CompFunc then) {
    if (!view || !mapView()) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(view, std::move(then));
}

void ScriptStep::completeOnceTheGuestsBarIsUp(const std::string& guestKey) {
    const auto guest = findViewByBlockKey(guestKey);
    if (!guest) {
        complete();
        return;
    }
    addTarget(guest);
    addEventOnPanelReady<ShopGuestPanel>([this] { complete(); });
}

std::shared_ptr<platform::DisplayObject> ScriptStep::shownPayButton(const CostWindow& window) {
    if (window.applyBtn() && window.applyBtn()->visible()) return window.applyBtn();
    return window.diaBtn();
}

void ScriptStep::announceInventoryChange() {
    main().dispatchEventWith(InventoryEventType::CHANGE, false);
}

// The game levels up only when the experience fills the level's span and the level table goes on.
bool ScriptStep::bringsLevelUp() {
    // With a span of 100, experience of 100 brings the level-up and 99 does not. The check
    // next->lv() > lv also covers a table that answers with the same level when asked for the one
    // after it.
    const int lv = int(me().lv());
    const auto level = dataManager().getLevel(lv);
    const auto next = dataManager().getLevel(lv + 1);
    return level && next && next->lv() > lv && me().xp() >= std::int64_t(level->xpGap());
}

// Exactly one announcement goes out either way; announceFirst only decides whether the HUD hears
// it before or after level-ups are switched on.
void ScriptStep::handOverToLevelUp(bool announceFirst) {
    if (announceFirst) announceInventoryChange();
    gameManager().setUseLevelUp(true);
    if (!announceFirst) announceInventoryChange();
    // Completing here when a level-up is coming would end the step ahead of the runner, which
    // handles it after the level-up window.
    if (!bringsLevelUp()) delayCall(GNBContainer::GAGE_TWEEN_SECONDS, [this] { complete(); });
}

}  // namespace orvo
