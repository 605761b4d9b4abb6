/*
 * Turns the player's guest records into views on the map and keeps them queued. Guests already due
 * are put straight on their cells when a player is set; later ones walk in, join the line on
 * arrival and then step to whatever place is last by then. Being in line is a flag on the view,
 * not its presence in guestViews_, so entering and leaving set the flag before they count, and the
 * count gives the cell.
 */
#include "map/manager/ShopGuestManager.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "eventType/MapViewEventType.h"
#include "log/Player.h"
#include "log/object/ShopGuestLog.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/BlockManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/MissingArt.h"

namespace orvo {

ShopGuestManager::ShopGuestManager(MapView& mapView) : mapView_(mapView) {
    // Searched from the in-point to the front, then turned round, so the route begins at the front
    // of the line and walkOut can append it whole behind the leaver's own node.
    exitRoute_ = mapView_.mapGrid().findRouteAStarNodes(IN_POINT.x, IN_POINT.y, LINE_FRONT.x, LINE_FRONT.y);
    std::reverse(exitRoute_.begin(), exitRoute_.end());
}

std::vector<std::shared_ptr<ShopGuestView>> ShopGuestManager::guestViews() const {
    std::vector<std::shared_ptr<ShopGuestView>> guests;
    for (const auto& weak : guestViews_) {
        if (auto guest = weak.lock()) guests.push_back(std::move(guest));
    }
    return guests;
}

std::vector<std::shared_ptr<ShopGuestView>> ShopGuestManager::guestsInLine() const {
    std::vector<std::shared_ptr<ShopGuestView>> inLine = guestViews();
    std::erase_if(inLine, [](const auto& guest) { return !guest->inLine(); });
    return inLine;
}

std::vector<std::shared_ptr<ShopGuestLog>> ShopGuestManager::findInlineShopGuestLogs() const {
    std::vector<std::shared_ptr<ShopGuestLog>> inLine;
    if (!player_) return inLine;
    for (auto& record : player_->shopGuestLogger().allAs<ShopGuestLog>()) {
        const auto guest = record->entered() ? findShopGuestViewByLog(record.get()) : nullptr;
        if (guest && guest->inLine()) inLine.push_back(std::move(record));
    }
    return inLine;
}

std::shared_ptr<ShopGuestView> ShopGuestManager::makeGuestView(const std::shared_ptr<ShopGuestLog>& shopGuestLog) {
    if (!shopGuestLog) return nullptr;
    // The cast gives null both when no block was made and when the block is of another kind, so
    // one test covers both.
    auto guest = std::dynamic_pointer_cast<ShopGuestView>(BlockManager::current().makeByHasBlock(shopGuestLog));
    if (!guest) {
        platform::logWarning("shop guest " + shopGuestLog->key() + " has no view; it does not come");
        MissingArt::note("figure of shop guest " + shopGuestLog->key());
    }
    return guest;
}

void ShopGuestManager::start(Player* player) {
    player_ = player;
    guestViews_.clear();
    if (player_) lineUpDueGuests();
}

void ShopGuestManager::lineUpDueGuests() {
    auto records = player_->shopGuestLogger().allAs<ShopGuestLog>();
    // The stable sort keeps guests with equal start times in the logger's order.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->startTime() < b->startTime(); });
    const std::int64_t now = SuperManager::ticker().currentTime();
    // Advances only for guests that got a view, so a record without one leaves no gap. With now at
    // 25 and start times 30, 10 and 20, the guest of 10 stands at (-5, 8) with side -1, the guest
    // of 20 at (-5, 9) with side 1, and the guest of 30 is passed over.
    std::size_t place = 0;
    for (const auto& record : records) {
        if (record->startTime() > now) continue;
        const auto guest = makeGuestView(record);
        if (!guest) continue;
        record->setEntered(true);
        guest->setInLine(true);
        guestViews_.push_back(guest);
        const GridPoint cell = placeAt(place);
        mapView_.addBlockView(guest, cell.x, cell.y);
        guest->idle();
        guest->showOrder(sideAt(place));
        ++place;
    }
}

void ShopGuestManager::enterShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog,
                                      std::optional<GridPoint> fromPoint, std::function<void()> compFunc) {
    const auto guest = makeGuestView(shopGuestLog);
    if (!guest) return;
    guest->setTouchable(false);
    guest->setInLine(false);
    shopGuestLog->setEntered(true);
    // Expired entries must go first, because the side comes from the size of guestViews_, walking
    // guests included: two held guests give -1, three give 1.
    dropGone();
    guest->setPos(guestViews_.size() % 2 == 0 ? -1 : 1);
    guestViews_.push_back(guest);
    const GridPoint from = fromPoint.value_or(IN_POINT);
    mapView_.addBlockView(guest, from.x, from.y);
    // The newcomer is held but not flagged as in line, so it does not count itself: with three
    // guests standing it heads for index 3, the cell (-5, 11).
    const GridPoint lineEnd = placeAt(guestsInLine().size());
    // The guard covers the captured this and the weak pointer covers the guest, so the callback
    // neither keeps a removed view alive nor touches it.
    mapView_.moveBlockViewTo(guest, WALK_TIME_SCALE, lineEnd.x, lineEnd.y,
                             lifetime_.guard([this, weakGuest = std::weak_ptr<ShopGuestView>(guest), compFunc] {
                                 onReachedLine(weakGuest, compFunc);
                             }));
}

// At the line the guest joins it and takes its last place as the line is now: where it stands,
// unless others joined or left while it walked.
void ShopGuestManager::onReachedLine(const std::weak_ptr<ShopGuestView>& weakGuest,
                                     const std::function<void()>& compFunc) {
    const auto guest = weakGuest.lock();
    if (!guest) return;
    // The flag goes up before the count, so this guest's index is the count less one. If two
    // guests walked towards index 3 together, the first to arrive takes (-5, 11) and the second,
    // counted as the fifth, goes on to (-5, 12).
    guest->setInLine(true);
    const GridPoint place = placeAt(guestsInLine().size() - 1);
    mapView_.moveBlockViewTo(guest, WALK_TIME_SCALE, place.x, place.y, lifetime_.guard([weakGuest, compFunc] {
                                 const auto arrived = weakGuest.lock();
                                 if (!arrived) return;
                                 arrived->showOrder(arrived->pos());
                                 if (compFunc) compFunc();
                             }));
}

void ShopGuestManager::leaveShopGuest(const std::shared_ptr<ShopGuestLog>& shopGuestLog) {
    if (!shopGuestLog) return;
    shopGuestLog->setEntered(false);
    const auto leaver = findShopGuestViewByLog(shopGuestLog.get());
    if (!leaver) return;
    // Has to precede guestsInLine, or the leaver would keep its index and nobody would move up.
    // When index 1 of three leaves, the guest at index 2 becomes index 1, gets side 1 and walks to
    // (-5, 9).
    leaver->setInLine(false);
    const auto staying = guestsInLine();
    for (std::size_t i = 0; i < staying.size(); ++i) {
        const auto& guest = staying[i];
        guest->showOrder(sideAt(i));
        const GridPoint place = placeAt(i);
        mapView_.moveBlockViewTo(guest, WALK_TIME_SCALE, place.x, place.y,
                                 lifetime_.guard([weakGuest = std::weak_ptr<ShopGuestView>(guest)] {
                                     if (const auto moved = weakGuest.lock()) moved->showOrder(moved->pos());
                                 }));
    }
    walkOut(leaver);
    mapView_.dispatchEventWith(MapViewEventType::GUEST_LEFT);
}

// One step straight to the front of the line, however far that is, then down the exit route to the
// in-point, where the guest goes off the map.
void ShopGuestManager::walkOut(const std::shared_ptr<ShopGuestView>& leaver) {
    leaver->setTouchable(false);
    std::vector<AStarNode*> route;
    // With an empty exit route the vector ends up with one node at most, which the size test below
    // takes as no way out.
    if (AStarNode* own = mapView_.mapGrid().getAStarNode(leaver->gridX(), leaver->gridY())) route.push_back(own);
    route.insert(route.end(), exitRoute_.begin(), exitRoute_.end());
    auto goOff = lifetime_.guard([this, weakLeaver = std::weak_ptr<ShopGuestView>(leaver)] {
        const auto gone = weakLeaver.lock();
        if (!gone) return;
        // The local shared pointer keeps the view alive through both calls, even if the map held
        // the last other reference.
        forget(gone.get());
        mapView_.removeBlockView(gone);
    });
    // Without a way out the guest leaves where it stands rather than wait for ever.
    if (route.size() < 2) {
        goOff();
        return;
    }
    leaver->move(route, WALK_TIME_SCALE, goOff);
}

std::shared_ptr<ShopGuestView> ShopGuestManager::findShopGuestViewByLog(const ShopGuestLog* shopGuestLog) const {
    for (const auto& weak : guestViews_) {
        auto view = weak.lock();
        // Compares addresses, not keys, so a different record object with equal content finds
        // nothing. Guests walking in or out are found too.
        if (view && view->shopGuestLog().get() == shopGuestLog) return view;
    }
    return nullptr;
}

void ShopGuestManager::showOrders(const std::shared_ptr<ShopGuestView>&) {
    const auto inLine = guestsInLine();
    for (std::size_t i = 0; i < inLine.size(); ++i) inLine[i]->showOrder(sideAt(i));
}

void ShopGuestManager::forget(const ShopGuestView* guest) {
    std::erase_if(guestViews_, [guest](const auto& weak) {
        const auto held = weak.lock();
        return !held || held.get() == guest;
    });
}

void ShopGuestManager::dropGone() {
    std::erase_if(guestViews_, [](const auto& weak) { return weak.expired(); });
}

}  // namespace orvo
