#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "data/IDataQty.h"

namespace orvo {

class Me;

// What the cost and upgrade dialogs ask of the signed-in player: whether the costs are covered and
// what the shortfall costs in diamonds. Without a signed-in player nothing is covered.
class DialogPayment {
public:
    static Me* player();
    static bool covers(const DataQtyList& costs);
    // The diamond price of what is missing, as a negative quantity (0 when nothing is).
    static std::int64_t lackCost(const DataQtyList& costs);
    // The one-entry list that pays the shortfall of costs in diamonds, worked out from the present
    // inventory.
    static DataQtyList diaCostOf(const DataQtyList& costs);
    // What a press of the diamond button pays: the diamond price of the shortfall, or the costs
    // themselves once the player holds them all (items may arrive while the dialog is open), since
    // a shortfall of nothing would price the whole action at no diamonds.
    static DataQtyList diaButtonPaymentOf(const DataQtyList& costs);
    // Hands toPay to pay when the player holds it; otherwise opens an alert with shortText, so a
    // press never seems to do nothing.
    static void payOrTell(const DataQtyList& toPay, const std::string& shortText,
                          const std::function<void(const DataQtyList&)>& pay);
};

}  // namespace orvo
