/*
 * Frames the locked area, then lets its tap through until the cost window starts; complete()
 * withdraws that permission.
 */
#include "tutorial/steps/TF_293.h"

#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "ui/dialog/CostWindow.h"

namespace orvo {

void TF_293::beforeShowWords(CompFunc compFunc) {
    auto area = findViewByHasBlockKey(AREA_PRESET_KEY);
    area_ = area;
    if (!area) {
        compFunc();
        return;
    }
    // Half the height is added to the grid row: an area at row 10 with height 6 is framed at row
    // 13.
    const platform::Point cell = cellPoint(area->gridX(), area->gridY() + area->h() / 2);
    zoomTo({cell.x + CAMERA_RIGHT, cell.y}, 1, 1, std::move(compFunc));
}

void TF_293::afterShowWords() {
    auto area = area_.lock();
    if (!area) {
        complete();
        return;
    }
    if (MapView* map = mapView()) {
        map->useSelectedLockedArea = true;
        letAreaPurchase_ = true;
    }
    addTarget(area);
    addEventOnWindowStart<CostWindow>([this] { complete(); });
}

// The map's flag is reset only if this step set it, and before the base completes, so it does not
// carry over into later steps.
void TF_293::complete() {
    if (letAreaPurchase_) {
        if (MapView* map = mapView()) map->useSelectedLockedArea = false;
        letAreaPurchase_ = false;
    }
    ScriptStep::complete();
}

}  // namespace orvo
