#include "tutorial/steps/TF_293.h"

#include "map/blockView/BlockView.h"
#include "ui/dialog/CostWindow.h"

namespace orvo {

void TF_293::beforeShowWords(CompFunc compFunc) {
    auto area = viewByHasBlockKey(AREA_PRESET_KEY);
    area_ = area;
    if (!area) {
        compFunc();
        return;
    }
    const platform::Point cell = cellPoint(area->gridX(), area->gridY() + area->h() / 2);
    zoomTo({cell.x + CAMERA_RIGHT, cell.y}, 1, 1, std::move(compFunc));
}

void TF_293::afterShowWords() {
    auto area = area_.lock();
    if (!area) {
        complete();
        return;
    }
    addTarget(area);
    addEventOnWindowStart<CostWindow>([this] { complete(); });
}

}  // namespace orvo
