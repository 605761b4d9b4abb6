/*
 * Adds the guest before the words, then leaves completion to the wait for its bar.
 */
#include "tutorial/steps/TF_88.h"

#include "data/DataQty.h"
#include "helper/OrderHelper.h"

namespace orvo {

void TF_88::beforeShowWords(CompFunc compFunc) {
    // The order is entered as a cost, so GOOD_QTY 2 becomes -2.
    const DataQtyList order{DataQty::make(GOOD, -GOOD_QTY)};
    addShopGuest(order, OrderHelper::getXpCoinGain(order, REWARD_RATIO), SHOP_GUEST_ID, compFunc);
}

void TF_88::afterShowWords() { completeOnceTheGuestsBarIsUp(GUEST_KEY); }

}  // namespace orvo
