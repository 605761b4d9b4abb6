/*
 * Adds the guest inside the closing callback, so it does not come in behind an open window, and
 * passes the words' callback on to it.
 */
#include "tutorial/steps/TF_279.h"

#include "data/DataQty.h"
#include "data/item/Product.h"
#include "helper/OrderHelper.h"

namespace orvo {

void TF_279::beforeShowWords(CompFunc compFunc) {
    closeEveryWindow([this, compFunc = std::move(compFunc)] {
        // EGGS is 10, so the cost is -10 eggs; the guest's reward is worked out from this same
        // list.
        const DataQtyList costs{DataQty::make(Product::EGG_KEY, -EGGS)};
        addShopGuest(costs, OrderHelper::getXpCoinGain(costs, GAIN_RATIO), GUEST_ID, compFunc);
    });
}

void TF_279::afterShowWords() { completeOnceTheGuestsBarIsUp(GUEST_VIEW_KEY); }

}  // namespace orvo
