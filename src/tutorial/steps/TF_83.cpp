#include "tutorial/steps/TF_83.h"

#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/IHasCommander.h"
#include "platform/display/Button.h"
#include "tutorial/steps/StepHelper.h"
#include "ui/panel/BuildProgressPanel.h"

namespace orvo {

void TF_83::beforeShowWords(CompFunc compFunc) {
    const auto panel = getPanelByClass<BuildProgressPanel>();
    const auto building = panel ? panel->blockView() : nullptr;
    if (!building) {
        compFunc();
        return;
    }
    zoomTo({building->x(), building->y()}, 1, 1, compFunc);
}

void TF_83::afterShowWords() {
    sendBuilderAway();
    const auto panel = getPanelByClass<BuildProgressPanel>();
    if (!panel || !panel->openBtn()) {
        complete();
        return;
    }
    panel->setTouchable(true);
    addEventWhenPanelClosed(panel, [this] { complete(); });
    addTarget(panel->openBtn());
}

// Up to the top of the road and down it, the corner walked once; the view leaves the map at the
// end, the villager's visit record (if any) stays.
void TF_83::sendBuilderAway() {
    MapView* map = mapView();
    const auto builder = StepHelper::viewByKey(NPC_KEY);
    auto* walker = dynamic_cast<IHasCommander*>(builder.get());
    if (!map || !walker) return;
    Route route = map->mapGrid().findRouteAStarNodes(builder->gridX(), builder->gridY(), ROAD_TOP.x, ROAD_TOP.y);
    const Route down = map->mapGrid().findRouteAStarNodes(ROAD_TOP.x, ROAD_TOP.y, ROAD_EXIT.x, ROAD_EXIT.y);
    if (!route.empty()) route.pop_back();
    route.insert(route.end(), down.begin(), down.end());
    if (route.size() < 2) return;
    // The walk outlasts the step (the player may open the building first): it holds nothing of it.
    walker->move(route, 1, [weak = std::weak_ptr<BlockView>(builder)] {
        MapView* scene = StepHelper::mapView();
        if (auto gone = weak.lock(); gone && scene) scene->removeBlockView(gone);
    });
}

}  // namespace orvo
