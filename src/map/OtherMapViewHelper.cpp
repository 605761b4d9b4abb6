#include "map/OtherMapViewHelper.h"

#include "app/SuperManager.h"
#include "data/block/Chest.h"
#include "data/block/House.h"
#include "event/MapEventType.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/ChestPickUp.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"

namespace orvo {

void OtherMapViewHelper::selectView(const std::shared_ptr<BlockView>& blockView) {
    if (!blockView) return;
    selectedView_ = blockView;
    MapEventType selected(MapEventType::BLOCKVIEW_SELECTED, blockView);
    mapView_.dispatchEvent(selected);
    const auto& block = blockView->block();
    if (auto chest = std::dynamic_pointer_cast<Chest>(block)) {
        // The chest's record stays the visited player's: only the view goes.
        if (Me* visitor = SuperManager::me()) ChestPickUp::pickUp(mapView_, *visitor, blockView, *chest);
    } else if (std::dynamic_pointer_cast<House>(block)) {
        openHouseWindow(blockView);
    }
}

// The visitor's own screens; the market and every other house open nothing here.
void OtherMapViewHelper::openHouseWindow(const std::shared_ptr<BlockView>& view) {
    const std::string key = view->blockKey();
    if (key == House::HOME) {
        SuperManager::windowManager().openGameGoalWindow(view);
    } else if (key == House::POST_BOX) {
        SuperManager::windowManager().openSellingWindow();
    }
}

}  // namespace orvo
