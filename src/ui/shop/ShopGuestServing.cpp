/*
 * Carries out the two ways a guest's visit ends: a sale and a send-away. A caller asks maySell
 * first and then calls sell, which does not check the goods again; sendAway needs no such check.
 * Both move the record's start time ahead by the guest's delay, add the record to the player's
 * logger and then take the guest out of the line, through the map when one is shown.
 */
#include "ui/shop/ShopGuestServing.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/ShopGuest.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// A guest whose definition the tables no longer hold may come again at once.
std::int64_t delayOf(const ShopGuestLog& shopGuestLog) {
    const auto shopGuest = shopGuestLog.shopGuest();
    return shopGuest ? shopGuest->delay() : 0;
}

std::int64_t now() { return SuperManager::ticker().currentTime(); }

// Off the farm shown, the guest has no view to walk out: the record alone leaves the line.
void leaveLine(const std::shared_ptr<ShopGuestLog>& shopGuestLog) {
    if (MapView* map = MapView::ofGameFrame()) {
        map->shopGuestManager().leaveShopGuest(shopGuestLog);
    } else {
        shopGuestLog->setEntered(false);
    }
}

}  // namespace

bool ShopGuestServing::maySell(const ShopGuestLog& shopGuestLog) {
    const Me* me = SuperManager::me();
    if (!me) return false;
    const DataQtyList& costs = shopGuestLog.costs();
    // Missing goods are ruled out first, so the alert opens only for an order the player could
    // otherwise fill.
    if (!me->hasCosts(costs)) return false;
    if (!me->hasFruitCosts(costs)) {
        SuperManager::windowManager().openAlert(FIELD_CROP_ALERT);
        return false;
    }
    return true;
}

void ShopGuestServing::sell(const std::shared_ptr<ShopGuestLog>& shopGuestLog, const platform::Point& flyFrom,
                            platform::DisplayObject& changeSource) {
    Me* me = SuperManager::me();
    if (!me || !shopGuestLog) {
        platform::logWarning("shop guest: no player or no guest record; nothing is sold");
        return;
    }
    SuperManager::uiManager().showFlyingSymbols(shopGuestLog->gains(), flyFrom);
    shopGuestLog->setQty(shopGuestLog->qty() + 1);
    me->goalLog().totalShopOrder += 1;
    me->saveMyLog();
    // The start time lies in the future: at time 1000 with a delay of 300 it becomes 1300. A guest
    // without a definition has delay 0 and starts at 1000.
    shopGuestLog->startAt(now() + delayOf(*shopGuestLog));
    shopGuestLog->setEntered(false);
    me->sell(shopGuestLog->costs(), &shopGuestLog->gains());
    me->shopGuestLogger().add(shopGuestLog);
    leaveLine(shopGuestLog);
    // The event goes out last, when goods, record and line have all changed, so listeners read the
    // new state. The true makes it bubble to the ancestors of changeSource.
    changeSource.dispatchEventWith(Me::INVENTORY_CHANGE, true);
}

void ShopGuestServing::sendAway(const std::shared_ptr<ShopGuestLog>& shopGuestLog) {
    Me* me = SuperManager::me();
    if (!me || !shopGuestLog) return;
    const std::int64_t delay = delayOf(*shopGuestLog);
    // Unlike a sale, this leaves the order count, the goal log and the inventory alone.
    shopGuestLog->startAt(now() + delay, delay);
    me->shopGuestLogger().add(shopGuestLog);
    leaveLine(shopGuestLog);
}

platform::Point ShopGuestServing::panelFlightStart() {
    // Without a frame there is nothing to convert with, so the design point is returned as it
    // stands.
    if (!SuperManager::hasGameFrame()) return {FLIGHT_START_X, FLIGHT_START_Y};
    return SuperManager::gameFrame().main().localToGlobal({FLIGHT_START_X, FLIGHT_START_Y});
}

}  // namespace orvo
