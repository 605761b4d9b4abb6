/*
 * Tests the record and the price before changing anything, then sets the key before the record
 * goes to garageLogger, so what is added there carries the new truck.
 */
#include "ui/garage/TruckPurchase.h"

#include "data/block/Truck.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"

namespace orvo {

bool TruckPurchase::buy(Me& me, const std::shared_ptr<GarageLog>& garageLog, const Truck& truck,
                        const DataQtyList& price) {
    if (!garageLog || !me.hasCosts(price)) return false;
    garageLog->setTruckKey(truck.key());
    me.costItems(price);
    me.garageLogger().add(garageLog);
    return true;
}

}  // namespace orvo
