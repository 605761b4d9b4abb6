#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "map/GridPoint.h"

namespace orvo {

class MapView;
class Player;
class ShopGuestLog;
class ShopGuestView;

// The line of shop customers on the main road: guests walk in, stand one behind the other with
// their order bubbles on alternating sides, and walk out again while the others move up.
//
// To be filled with the shop-guest queue. Until then start() only forgets the guests of the farm
// shown before and lines up nobody.
class ShopGuestManager {
public:
    // The front of the line and where guests appear and vanish, from the main road.
    static constexpr GridPoint LINE_FRONT{-5, 8};
    static constexpr GridPoint IN_POINT{-4, 30};

    // The scene owns the manager and outlives it.
    explicit ShopGuestManager(MapView& mapView) : mapView_(mapView) {}

    // Forgets the guests it held (the scene has cleared their views) and lines up the player's due
    // guests.
    void start(Player* player);
    void enterShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog, std::optional<GridPoint> fromPoint = {},
                        std::function<void()> compFunc = {});
    void leaveShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog);
    std::shared_ptr<ShopGuestView> findShopGuestViewByLog(const ShopGuestLog* shopGuestLog) const;
    void showOrders(const std::shared_ptr<ShopGuestView>& selectedView = nullptr);

    const std::vector<std::weak_ptr<ShopGuestView>>& guestViews() const { return guestViews_; }

private:
    MapView& mapView_;
    Player* player_ = nullptr;
    std::vector<std::weak_ptr<ShopGuestView>> guestViews_;
};

}  // namespace orvo
