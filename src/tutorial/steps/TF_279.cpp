#include "tutorial/steps/TF_279.h"

#include "data/DataQty.h"
#include "data/item/Product.h"
#include "helper/OrderHelper.h"
#include "ui/shop/ShopGuestPanel.h"

namespace orvo {

void TF_279::beforeShowWords(CompFunc compFunc) {
    closeEveryWindow([this, compFunc = std::move(compFunc)] {
        const DataQtyList costs{DataQty::make(Product::EGG_KEY, -EGGS)};
        addShopGuest(costs, OrderHelper::getXpCoinGain(costs, GAIN_RATIO), GUEST_ID, compFunc);
    });
}

void TF_279::afterShowWords() {
    auto guest = viewByBlockKey(GUEST_VIEW_KEY);
    if (!guest) {
        complete();
        return;
    }
    addTarget(guest);
    addEventOnPanelReady<ShopGuestPanel>([this] { complete(); });
}

}  // namespace orvo
