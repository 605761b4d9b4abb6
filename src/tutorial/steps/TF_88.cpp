#include "tutorial/steps/TF_88.h"

#include "data/DataQty.h"
#include "helper/OrderHelper.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"
#include "ui/shop/ShopGuestPanel.h"

namespace orvo {

void TF_88::beforeShowWords(CompFunc compFunc) {
    const DataQtyList order{DataQty::make(GOOD, -GOOD_QTY)};
    addShopGuest(order, OrderHelper::getXpCoinGain(order, REWARD_RATIO), SHOP_GUEST_ID, compFunc);
}

void TF_88::afterShowWords() {
    auto guest = findViewByBlockKey(GUEST_KEY);
    if (!guest) {
        complete();
        return;
    }
    addTarget(guest);
    addEventOnPanelReady<ShopGuestPanel>([this] { complete(); });
}

}  // namespace orvo
