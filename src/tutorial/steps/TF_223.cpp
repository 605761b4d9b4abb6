#include "tutorial/steps/TF_223.h"

#include "conf/GameConfig.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/StationLog.h"
#include "log/object/StationOrder.h"
#include "map/MapView.h"
#include "map/blockView/StationView.h"
#include "map/manager/MapFinder.h"
#include "ui/station/StationWindow.h"

namespace orvo {

void TF_223::afterShowWords() {
    auto station = findViewByHasBlockKey<StationView>(PRESET_KEY);
    if (!station) {
        complete();
        return;
    }
    if (station->stationLog()) prepareOrders(station->stationLog());
    addTarget(station);
    addEventOnWindowStart<StationWindow>([this] { complete(); });
}

// The station starts a new round now, its six orders all for eggs; the record is added to its
// logger again with the eggs that make one order possible, so a save holds both or neither.
void TF_223::prepareOrders(const std::shared_ptr<StationLog>& station) {
    const GameConfig& config = dataManager().gameConfig();
    station->startNowWithDelay(config.stationDuration(), config.stationDelay());
    auto eggs = dataManager().getDataByKeyAs<Item>(EGGS);
    const std::int64_t xp = eggs ? eggs->xp() : 0;
    const std::int64_t coin = eggs ? eggs->coin() : 0;
    for (const StationOrderPtr& order : station->orders()) {
        order->start(DataQty::make(EGGS, int(-ORDER_QTY)),
                     {DataQty::make(Param::XP_KEY, int(GAIN_RATIO * ORDER_QTY * xp)),
                      DataQty::make(Param::COIN_KEY, int(GAIN_RATIO * ORDER_QTY * coin))});
    }
    const std::int64_t held = me().findAvaQty(EGGS);
    if (held < ORDER_QTY) me().gainItem(EGGS, ORDER_QTY - held, false);
    me().stationLogger().add(station);
}

}  // namespace orvo
