#include "map/manager/ShopGuestManager.h"

#include "map/blockView/ShopGuestView.h"

namespace orvo {

void ShopGuestManager::start(Player* player) {
    player_ = player;
    guestViews_.clear();
}

void ShopGuestManager::enterShopGuest(const std::shared_ptr<ShopGuestLog>&, std::optional<GridPoint>,
                                      std::function<void()>) {}

void ShopGuestManager::leaveShopGuest(const std::shared_ptr<ShopGuestLog>&) {}

std::shared_ptr<ShopGuestView> ShopGuestManager::findShopGuestViewByLog(const ShopGuestLog* shopGuestLog) const {
    for (const auto& weak : guestViews_) {
        auto view = weak.lock();
        if (view && view->shopGuestLog().get() == shopGuestLog) return view;
    }
    return nullptr;
}

void ShopGuestManager::showOrders(const std::shared_ptr<ShopGuestView>&) {}

}  // namespace orvo
