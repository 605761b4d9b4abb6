/*
 * Takes the guest panel from the HUD's detail slot, lets the subclass choose a button on it, and
 * targets that button until the map reports a departed guest. A detail panel of another class
 * counts as no panel.
 */
#include "tutorial/steps/ShopGuestLeaveStep.h"

#include "eventType/MapViewEventType.h"
#include "map/MapView.h"
#include "platform/display/Button.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/shop/ShopGuestPanel.h"

namespace orvo {

void ShopGuestLeaveStep::afterShowWords() {
    GNBContainer* hud = gnbContainer();
    const auto panel = hud ? std::dynamic_pointer_cast<ShopGuestPanel>(hud->detailPanel()) : nullptr;
    const auto button = panel ? buttonOf(*panel) : nullptr;
    MapView* map = mapView();
    if (!button || !map) {
        complete();
        return;
    }
    addTarget(button);
    waitFor(map->shared_from_this(), MapViewEventType::GUEST_LEFT, {}, [this](platform::Event&) {
        // The pointer goes as soon as the guest has left, not after the delay, so the player is
        // not shown a button whose work is done.
        removeTarget();
        delayCall(AFTER_LEAVING_SECONDS, [this] { complete(); });
    });
}

}  // namespace orvo
