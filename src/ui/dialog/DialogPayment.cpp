/*
 * Answers price questions from the player's inventory as it stands at each call and keeps nothing
 * in between.
 */
#include "ui/dialog/DialogPayment.h"
#include <algorithm>
#include <limits>
#include "app/SuperManager.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

Me* DialogPayment::player() { return SuperManager::hasGameFrame() ? SuperManager::gameFrame().me() : nullptr; }

bool DialogPayment::covers(const DataQtyList& costs) {
    const Me* me = player();
    return me && me->hasCosts(costs);
}

// Without a player the shortfall is 0, yet payOrTell() still refuses to pay, because covers() is
// false then.
std::int64_t DialogPayment::lackCost(const DataQtyList& costs) {
    const Me* me = player();
    return me ? me->calcLackCost(costs) : 0;
}

DataQtyList DialogPayment::diaCostOf(const DataQtyList& costs) {
    // Quantities are whole ints; a price beyond them is one no player can pay anyway.
    const std::int64_t price = std::max<std::int64_t>(lackCost(costs), std::numeric_limits<int>::min());
    // A shortfall of -3000000000 has been raised to -2147483648 by now, so the cast cannot wrap
    // round.
    return {DataQty::make(Param::DIA_KEY, static_cast<int>(price))};
}

DataQtyList DialogPayment::diaButtonPaymentOf(const DataQtyList& costs) {
    return covers(costs) ? costs : diaCostOf(costs);
}

void DialogPayment::payOrTell(const DataQtyList& toPay, const std::string& shortText,
                              const std::function<void(const DataQtyList&)>& pay) {
    // Checked at the moment of the press, so an earlier answer from covers() is not relied on.
    if (!covers(toPay)) {
        SuperManager::windowManager().openAlert(shortText);
        return;
    }
    pay(toPay);
}

}  // namespace orvo
