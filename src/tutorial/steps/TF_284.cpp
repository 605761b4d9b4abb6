/*
 * Looks the field up twice, once for the zoom and again for the tap, so a field that has been sown
 * or has gone in between is not pointed at. The two lookups may therefore give different fields.
 */
#include "tutorial/steps/TF_284.h"

#include "log/object/FieldLog.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "ui/panel/SowPanel.h"

namespace orvo {

std::shared_ptr<FieldView> TF_284::emptyFieldFarthestBack() {
    MapView* map = mapView();
    if (!map) return nullptr;
    const auto fields = map->finder().getChildrenByClass<FieldView>();
    // Walks the finder's list from its end: of three fields whose last bears fruit, the second is
    // returned if it is empty.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        // A field without a record is passed over, not taken for empty.
        if ((*field)->fieldLog() && !(*field)->fieldLog()->hasFruit()) return *field;
    }
    return nullptr;
}

void TF_284::beforeShowWords(CompFunc compFunc) { zoomToView(emptyFieldFarthestBack(), 1.25, 1, std::move(compFunc)); }

void TF_284::afterShowWords() {
    auto field = emptyFieldFarthestBack();
    if (!field) {
        complete();
        return;
    }
    addTarget(field);
    waitForPanelReadyAtRoot(isPanel<SowPanel>(), StopReady::Every, [this] { complete(); });
}

}  // namespace orvo
