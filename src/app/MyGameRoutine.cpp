#include "app/MyGameRoutine.h"

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/block/ShopGuest.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/object/ShopGuestLog.h"
#include "manager/OrderManager.h"
#include "map/MapView.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/core/Log.h"

namespace orvo {

// The player's own guests and salesman come to the player's own farm only: while another farm is
// shown, or none while one loads, they wait, and their time goes on.
void MyGameRoutine::tick() {
    GameManager& game = SuperManager::gameManager();
    MapView* map = game.mapView();
    Me& me = game.localPlayer();
    if (!map || map->player() != &me) return;
    const std::int32_t now = SuperManager::ticker().currentTime();
    if (!bringNewGuest(me, *map)) bringReturningGuest(me, *map);
    map->checkSalesman(now);
}

std::int64_t MyGameRoutine::budgetOf(const ShopGuest& shopGuest, double draw) {
    return std::int64_t(shopGuest.budget() * (0.5 + draw * 0.5));
}

bool MyGameRoutine::bringNewGuest(Me& me, MapView& map) {
    for (const auto& shopGuest : DataManager::current().getAllDataAs<ShopGuest>()) {
        if (shopGuest->lv() > me.lv() || me.shopGuestLogger().find(shopGuest->key())) continue;
        const auto log = ShopGuestLog::make(*shopGuest, SuperManager::ticker().currentTime(), 0);
        orderAndEnter(log, *shopGuest, me, map);
        return true;
    }
    return false;
}

// A record whose guest the tables no longer know is passed over (told once), so it never keeps the
// others waiting.
void MyGameRoutine::bringReturningGuest(Me& me, MapView& map) {
    for (const auto& log : me.findNotEnteredShopGuestLogs()) {
        if (const auto shopGuest = log->shopGuest()) {
            orderAndEnter(log, *shopGuest, me, map);
            return;
        }
        if (unknownGuests_.insert(log->key()).second) {
            platform::logWarning("shop guest " + log->key() + " is not in the tables; the guest stays away");
        }
    }
}

// The record joins the logger with its new order before the guest walks in, so the journal holds the
// order the guest shows: a returning guest's record is added again for the same reason.
void MyGameRoutine::orderAndEnter(const std::shared_ptr<ShopGuestLog>& log, ShopGuest& shopGuest, Me& me,
                                  MapView& map) {
    const std::int64_t budget = budgetOf(shopGuest, RandomGenerator::current().random());
    SuperManager::orderManager().makeOrders(log->gains(), log->costs(), shopGuest.shoppings(), ORDER_LINES,
                                            COIN_RATIO, budget, me.lv());
    me.shopGuestLogger().add(log);
    map.shopGuestManager().enterShopGuest(log);
}

}  // namespace orvo
