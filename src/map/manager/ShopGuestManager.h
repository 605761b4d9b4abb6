#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "helper/LifetimeToken.h"
#include "map/GridPoint.h"

namespace orvo {

class AStarNode;
class MapView;
class Player;
class ShopGuestLog;
class ShopGuestView;

// The line of shop customers on the main road: guests walk in from the in-point, stand one behind
// the other from the front of the line with their order bubbles on alternating sides (-1 first),
// and walk out along the exit route while the others move up. Every place, index and side is
// decided when a walk starts or ends, from the counts at that moment.
//
// The scene owns the manager and starts it with each farm it shows. The manager keeps the guests
// weakly in the order they joined (the map holds the views); the callbacks of their walks check the
// manager's lifetime, and the scene's removal of a guest stops its walk.
class ShopGuestManager {
public:
    // The front of the line ((-5, 8 + k) is place k) and where guests appear and vanish, from the
    // main road.
    static constexpr GridPoint LINE_FRONT{-5, 8};
    static constexpr GridPoint IN_POINT{-4, 30};
    static constexpr double WALK_TIME_SCALE = 1;

    // Computes the exit route on the scene's grid as it stands: the scene makes the manager when it
    // starts, before anything is placed.
    explicit ShopGuestManager(MapView& mapView);

    // Forgets the guests it held (the scene has cleared their views) and lines up the player's due
    // guests by their start times.
    void start(Player* player);
    // Brings a guest in from fromPoint (a cell) or the in-point; compFunc once it stands in its place
    // with its bubble shown.
    void enterShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog, std::optional<GridPoint> fromPoint = {},
                        std::function<void()> compFunc = {});
    // The guest of the record walks out and the others in line move up; "MapViewEventTypeGuestLeft"
    // is sent on the scene at once.
    void leaveShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog);
    std::shared_ptr<ShopGuestView> findShopGuestViewByLog(const ShopGuestLog* shopGuestLog) const;
    // Every guest in line shows its bubble, the sides alternating from -1 at the first; the
    // argument changes nothing.
    void showOrders(const std::shared_ptr<ShopGuestView>& selectedView = nullptr);

    // The guests on the map, in the order they joined, walking in or out included.
    std::vector<std::shared_ptr<ShopGuestView>> guestViews() const;
    // Those standing in the line (or arrived at it).
    std::vector<std::shared_ptr<ShopGuestView>> guestsInLine() const;
    // The records of the guests standing in the line, in the shop-guest logger's order.
    std::vector<std::shared_ptr<ShopGuestLog>> findInlineShopGuestLogs() const;
    // From the front of the line to the in-point; empty when the road has no route.
    const std::vector<AStarNode*>& exitRoute() const { return exitRoute_; }

    // The side of the bubble of the guest at index i of the line.
    static int sideAt(std::size_t index) { return index % 2 == 0 ? -1 : 1; }
    static GridPoint placeAt(std::size_t index) { return {LINE_FRONT.x, LINE_FRONT.y + int(index)}; }

private:
    // None (and a warning) for a record whose guest has no view.
    static std::shared_ptr<ShopGuestView> makeGuestView(const std::shared_ptr<ShopGuestLog>& shopGuestLog);
    void lineUpDueGuests();
    void onReachedLine(const std::weak_ptr<ShopGuestView>& weakGuest, const std::function<void()>& compFunc);
    void walkOut(const std::shared_ptr<ShopGuestView>& leaver);
    void forget(const ShopGuestView* guest);
    void dropGone();

    MapView& mapView_;
    Player* player_ = nullptr;
    std::vector<std::weak_ptr<ShopGuestView>> guestViews_;
    std::vector<AStarNode*> exitRoute_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
