#include "tutorial/steps/TF_118.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "log/DataLogger.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/TruckGuestLog.h"
#include "map/blockView/BlockView.h"
#include "platform/core/Log.h"

namespace orvo {

void TF_118::beforeShowWords(CompFunc compFunc) {
    prepareOrders();
    auto garage = garageView();
    if (!garage) {
        compFunc();
        return;
    }
    zoomTo({garage->x(), garage->y()}, 1, 1, compFunc);
}

void TF_118::afterShowWords() {
    auto garage = garageView();
    if (!garage) {
        complete();
        return;
    }
    addEventWhenBlockViewSelected(garage, [this] { complete(); });
}

// Fresh orders from every customer open at the player's level, sorted as the order window sorts
// its cells (start time, then the customer's seq, both descending); the first two are rewritten.
void TF_118::prepareOrders() {
    setSkipCostCheck(false);
    me().truckGuestLogger().clearLog();
    me().checkNewTruckGuests();
    makeOneAvailable(SECOND_GOOD);
    makeOneAvailable(FIRST_GOOD);
    std::vector<std::shared_ptr<TruckGuestLog>> orders;
    for (const LogPtr& record : me().truckGuestLogger().all()) {
        if (auto order = std::dynamic_pointer_cast<TruckGuestLog>(record)) orders.push_back(order);
    }
    std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) {
        if (a->startTime() != b->startTime()) return a->startTime() > b->startTime();
        return a->truckGuestSeq() > b->truckGuestSeq();
    });
    if (orders.size() < 2) {
        platform::logWarning("the first deliveries need two truck customers; " + std::to_string(orders.size()) + " found");
    }
    if (orders.size() > 0) orderOneOf(orders[0], FIRST_GOOD);
    if (orders.size() > 1) orderOneOf(orders[1], SECOND_GOOD);
}

// Goods set aside count against what is on hand: enough is added to make exactly one available.
void TF_118::makeOneAvailable(const std::string& good) {
    const std::int64_t available = me().findAvaQty(good);
    if (available < 1) me().itemLogger().addDataQty(good, std::llabs(available) + 1);
}

void TF_118::orderOneOf(const std::shared_ptr<TruckGuestLog>& order, const std::string& good) {
    auto item = dataManager().getDataByKeyAs<Item>(good);
    order->costs() = {DataQty::make(good, -1)};
    // Gains in the order a loaded record keeps them: by key, descending as text.
    order->gains() = {DataQty::make(Param::COIN_KEY, item ? item->coin() : 0),
                      DataQty::make(Param::XP_KEY, item ? item->xp() : 0)};
    me().truckGuestLogger().add(order);
}

}  // namespace orvo
