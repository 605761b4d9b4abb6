#pragma once

#include <memory>

#include "data/IDataQty.h"

namespace orvo {

class GarageLog;
class Me;
class Truck;

// Buying a truck for a garage: any truck can be bought, cheaper ones too, and the replaced truck
// gives nothing back. The new truck key and the payment are journalled in the same step.
class TruckPurchase {
public:
    static constexpr const char* SHORT_TEXT = "구입하기에 부족합니다";

    TruckPurchase() = delete;

    // Makes the truck the garage's for the price (the card's, which a tutorial may have lowered).
    // A price the player cannot pay changes nothing, and false is answered.
    static bool buy(Me& me, const std::shared_ptr<GarageLog>& garageLog, const Truck& truck, const DataQtyList& price);
};

}  // namespace orvo
