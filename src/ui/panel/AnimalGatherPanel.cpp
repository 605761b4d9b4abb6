/*
 * Collects products from a herd under a dragged tool and sells an instant refill for a coupon.
 * Reaching the stage puts the whole herd into its waiting pose, and leaving it takes the pose
 * back. A stroke runs from checkHit through collectUnder to gather, which credits the player,
 * updates and journals the record, and sets the reminder. The skip button goes its own way through
 * onSkip, which acts on the bound animal, and collecting rebinds the pop-over to the animal
 * collected last.
 */
#include "ui/panel/AnimalGatherPanel.h"

#include <string>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/LocalNotificationID.h"
#include "data/DataQty.h"
#include "data/block/Animal.h"
#include "data/item/Coupon.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "manager/LocalNotificationManager.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Button.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "ui/panel/CouponSkipButton.h"
#include "ui/panel/CouponSkipPrice.h"
#include "ui/panel/DragHitTest.h"

namespace orvo {

AnimalGatherPanel::AnimalGatherPanel(const std::shared_ptr<AnimalView>& animalView)
    : AnimalPanel(PANEL_SIZE, PANEL_SIZE, animalView) {}

void AnimalGatherPanel::addedToStage() {
    // The base fills the herd that setHerdWaiting walks below, so it has to run first.
    AnimalPanel::addedToStage();
    tool_ = addIconTool(TOOL_ICON_ID, 0);
    ready();
    setHerdWaiting(true);
    skipBtn_ = CouponSkipButton::make(std::to_string(CouponSkipPrice::ANIMAL_COUPONS));
    skipBtn_->setPosition(SKIP_X, SKIP_Y);
    addChild(skipBtn_);
    EventManager::current().addButtonTriggerEvent(*skipBtn_, whileAlive(&AnimalGatherPanel::onSkip));
    joinTicker();
}

void AnimalGatherPanel::removedFromStage() {
    leaveTicker();
    // The waiting flag lives in the views, which outlast the pop-over, so it has to be cleared
    // here.
    setHerdWaiting(false);
    AnimalPanel::removedFromStage();
}

void AnimalGatherPanel::setHerdWaiting(bool waiting) {
    herd().forEach([waiting](const std::shared_ptr<AnimalView>& view) {
        view->setWaiting(waiting);
        view->tick();
    });
}

void AnimalGatherPanel::checkHit() {
    const platform::Point finger = fingerOnMap();
    const auto bound = animalView();
    // isArmed is told whether the finger is on the bound animal; a view that is gone counts as a
    // miss. Nothing is collected until it answers true.
    if (!isArmed(bound && DragHitTest::isInBox(finger, anchorOf(*bound), DragHitTest::ANIMAL_BOX))) return;
    collectUnder(finger);
}

void AnimalGatherPanel::collectUnder(const platform::Point& finger) {
    const auto collected = entries_.pick(
        herd(),
        [&finger](const AnimalView& view) {
            return DragHitTest::isInBox(finger, anchorOf(view), DragHitTest::ANIMAL_BOX);
        },
        [](const AnimalView& view) { return view.animalLog() && view.animalLog()->hasProduct(); });
    if (!collected) return;
    // The pop-over moves before the silo is checked, so it follows the finger even to an animal
    // whose collection is then refused.
    changeView(collected);
    gather(collected);
}

void AnimalGatherPanel::gather(const std::shared_ptr<AnimalView>& animalView) {
    Me* me = SuperManager::me();
    MapView* map = mapView();
    // The silo check stands last because it dereferences the player and the map tested before it.
    if (!me || !map || !animalView || !siloAlert_.hasSpaceFor(*me, *map, animalView)) return;
    const auto& log = animalView->animalLog();
    const auto kind = animalView->animal();
    if (!log || !kind) return;
    const std::int64_t now = SuperManager::ticker().currentTime();
    me->gatherItems(kind->gains());
    // The kind's duration and quantity go into the record before it is gathered, journalled and
    // asked for the time until it is full.
    log->setDuration(kind->duration());
    log->setRegenQty(kind->regenQty());
    log->gather(now);
    me->animalLogger().add(log);
    // The animal bounces only when this collection took its last product.
    if (!log->hasProduct()) animalView->yoyo();
    map->showItemsOut(kind->gains(), animalView->x(), animalView->y());
    if (SuperManager::hasGameFrame()) {
        // The weak pointer keeps the pending call from holding the view alive; if the view is gone
        // by then, the call does nothing.
        SuperManager::gameFrame().juggler().delayCall(
            [weak = std::weak_ptr<AnimalView>(animalView)] {
                if (const auto view = weak.lock()) view->tick();
            },
            POSE_DELAY);
    }
    SuperManager::localNotificationManager().addGainNotification(
        LocalNotificationID::ANIMAL_COMPLETE, int(log->calcFullLeftTime(now)), nameOf(*animalView));
}

// The record is journalled in the same step as its price, so the local store never holds the one
// without the other.
void AnimalGatherPanel::onSkip() {
    Me* me = SuperManager::me();
    const auto view = animalView();
    const auto log = animalLog();
    const std::int64_t coupons = CouponSkipPrice::ANIMAL_COUPONS;
    // The price is checked before the record changes, so a player who cannot pay leaves the animal
    // as it was.
    if (!me || !view || !log || !CouponSkipButton::affordOrAlert(*me, coupons)) return;
    log->skip(SuperManager::ticker().currentTime());
    view->skip();
    me->costItem(Coupon::WATCH_KEY, -coupons);
    me->animalLogger().add(log);
    if (MapView* map = mapView()) map->showItemIn(DataQty::make(Coupon::WATCH_KEY, int(-coupons)), view->x(), view->y());
    view->tick();
    close();
}

}  // namespace orvo
