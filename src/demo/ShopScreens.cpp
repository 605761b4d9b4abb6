/*
 * Each opener looks up its target on the farm's map, reports false if it is absent, and otherwise
 * hands it to the map's tap handler or the camera. Nothing is kept between calls: the map is
 * fetched anew from the game manager, and a missing map counts as an empty line or a missing shop.
 */
#include "demo/ShopScreens.h"

#include <vector>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "data/block/House.h"
#include "map/MapView.h"
#include "map/MapViewHelper.h"
#include "map/blockView/ShopGuestView.h"
#include "map/manager/MapFinder.h"
#include "map/manager/ShopGuestManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/IMapCamera.h"

namespace orvo {
namespace {

// The camera looks this far down the road from the first guest, so the line stands in the picture.
constexpr double LINE_LOOK_DOWN = 100;
constexpr double LINE_SCALE = 1.5;

}  // namespace

std::shared_ptr<ShopGuestView> ShopScreens::firstGuestInLine() {
    MapView* map = SuperManager::gameManager().mapView();
    const auto inLine = map ? map->shopGuestManager().guestsInLine() : std::vector<std::shared_ptr<ShopGuestView>>();
    if (inLine.empty()) {
        platform::logWarning("shop screens: no shop guest stands in the line");
        return nullptr;
    }
    return inLine.front();
}

bool ShopScreens::showLine() {
    const auto guest = firstGuestInLine();
    if (!guest) return false;
    // The result tells only whether a guest was found: without a camera the view stays put and
    // true is still returned.
    if (IMapCamera* camera = SuperManager::gameManager().mapViewContainer())
        camera->zoomInTo(guest->x(), guest->y() + LINE_LOOK_DOWN, 0.5, 0.5, LINE_SCALE, 0);
    return true;
}

bool ShopScreens::openFirstGuestBar() {
    const auto guest = firstGuestInLine();
    if (!guest) return false;
    // The map needs no check here, since a guest can only have come from an existing one.
    SuperManager::gameManager().mapView()->mapViewHelper().selectView(guest);
    return true;
}

// The HUD's slot is cleared first, as a tap on the ground before it would.
bool ShopScreens::openShopWindow() {
    MapView* map = SuperManager::gameManager().mapView();
    // A null map gives a null shop, so past the next check both can be used.
    const auto shop = map ? map->finder().getChildByBlockKey(House::SHOP) : nullptr;
    if (!shop) {
        platform::logWarning("shop screens: the farm shown has no shop");
        return false;
    }
    if (IGnbContainer* hud = SuperManager::gameManager().gnbContainer()) hud->removeDetailPanelAndShowBottom();
    map->mapViewHelper().selectView(shop);
    return true;
}

}  // namespace orvo
